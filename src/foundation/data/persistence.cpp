/*
 * Moves the player's progress and settings between the device's preference store and the global
 * state. Loading brings numbers into their ranges and logs those that were unexpectedly outside,
 * and an unplayable fighter is replaced by the first and saved at once. Saving copies the state
 * into the store and then calls Save a single time. A key must be spelled alike on both sides, or
 * its value is lost at the next start.
 */
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "platform/device.h"
#include "platform/log.h"

namespace qv {
namespace {

// Brings a stored value into its range, and says so when it was out of it; `unset` stands for the lowest. The store
// has already told of a number that it brought to the limits of an int.
int InRange(std::string_view key, int stored, int lowest, int highest, int unset) {
    using Limits = std::numeric_limits<int>;
    const int value = std::clamp(stored, lowest, highest);
    // The unset value is normal for a player without progress, so it is raised silently. A stored
    // fighter level of 12 becomes 9 with a warning, while 0 becomes 1 without one.
    const bool isTold = stored == unset || stored == Limits::min() || stored == Limits::max();
    if (value != stored && !isTold) LogWarning("the stored {} of {} is out of range; {} is used", stored, key, value);
    return value;
}

// The key of entry i is the prefix followed by i.
void LoadArray(std::string_view prefix, std::span<int> values, int lowest, int highest, int unset) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string key = fmt::format("{}{}", prefix, i);
        // A missing key reads as the lowest value, which is in range and logs nothing.
        values[i] = InRange(key, Device().preferences.GetInt(key, lowest), lowest, highest, unset);
    }
}

void SaveArray(std::string_view prefix, std::span<const int> values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        Device().preferences.SetInt(fmt::format("{}{}", prefix, i), values[i]);
}

void LoadProgress() {
    // Levels begin at 1, so a stored 0 means that none was set.
    constexpr int kUnsetLevel = 0;
    LoadArray("high_score_", UserData.HighScore, 0, std::numeric_limits<int>::max(), 0);
    LoadArray("player_level_", UserData.PlayerLevel, 1, Globals.MaxFighterLevel, kUnsetLevel);
    LoadArray("skill_level_", UserData.SkillLevel, 1, Globals.MaxSkillLevel, kUnsetLevel);
    // The upper limit is one past the last stage, 201 here.
    LoadArray("clear_stage", UserData.ClearStage, 1, Globals.FinalStage + 1, 1);
    int& bossStage = UserData.ClearStage[Index(Game_QuarnTypeTag::Game_6x6)];
    // The array load allowed this board up to 201, but it ends at stage 100. A stored 150 passes
    // there and is cut to 101 here. The key is the prefix plus this board's index, 2.
    bossStage = InRange("clear_stage2", bossStage, 1, Globals.FinalBossStage + 1, 1);
}

}  // namespace

void ResourceManager::LoadUserData() {
    const Preferences& store = Device().preferences;
    const int fighter = store.GetInt("player_type");
    const bool isPlayable = fighter >= 0 && fighter < kPlayableFighters;

    UserData.Money = InRange("money", store.GetInt("money"), 0, kMaxMoney, 0);
    UserData.PlayerType = isPlayable ? static_cast<PlayerType>(fighter) : PlayerType::Player1;
    // Sound and vibration are on for a player who has never saved a choice.
    UserData.IsOnVolumn = store.GetBool("is_volumn", true);
    UserData.IsOnVibrato = store.GetBool("is_vibrato", true);
    UserData.IsLogin = store.GetBool("is_login");
    UserData.IsShowReview = store.GetBool("is_review");
    Globals.IsTutorialComplete = store.GetBool("tutorial_gold");
    LoadProgress();
    UserData.AdsCoolTime = store.GetString("ads_cooltime", "2019/12/12 09:00:00 AM");
    // The repair save stays behind all the loading, because SaveUserData writes every value back
    // and would otherwise overwrite stored progress with values not yet read.
    if (isPlayable) return;
    LogWarning("the stored fighter {} cannot be played; the first is chosen", fighter);
    SaveUserData();
}

void ResourceManager::SaveUserData() const {
    // First, since the text manager saves the store when it is created, and half a save must not get there.
    const LanguageTag language = TextManager::GetInstance().SystemLanguage;

    Preferences& store = Device().preferences;
    SaveArray("player_level_", UserData.PlayerLevel);
    SaveArray("skill_level_", UserData.SkillLevel);
    SaveArray("high_score_", UserData.HighScore);
    SaveArray("clear_stage", UserData.ClearStage);
    store.SetString("ads_cooltime", UserData.AdsCoolTime);
    // Stored as the enum's number, so reordering the fighters would change what existing saves
    // mean.
    store.SetInt("player_type", Index(UserData.PlayerType));
    store.SetInt("money", UserData.Money);
    store.SetInt("language", Index(language));
    store.SetBool("is_volumn", UserData.IsOnVolumn);
    store.SetBool("is_vibrato", UserData.IsOnVibrato);
    store.SetBool("tutorial_gold", Globals.IsTutorialComplete);
    store.SetBool("is_login", UserData.IsLogin);
    store.SetBool("is_review", UserData.IsShowReview);
    store.Save();
}

// Pairs a getter for the wallet with a handler that puts the new amount under the same key that
// LoadUserData reads. The handler itself does not call Save.
void ResourceManager::WatchMoney() const {
    Watch(
        this, [] { return UserData.Money; }, [](int money) { Device().preferences.SetInt("money", money); });
}

}  // namespace qv
