/*
 * Plays a campaign run after run and records how quickly it advances. PlayCareer alternates
 * between a run at the next uncleared stage and a round of purchases, while its observe lambda
 * keeps the times up to date. Progress lives in the global UserData, so the caller must supply a
 * fresh save.
 */
#include "balance/career.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "playtest/autoplay.h"
#include "playtest/playtest.h"
#include "playtest/trial.h"

namespace qv {
namespace {

constexpr auto kBoard = Game_QuarnTypeTag::Game_5x5;
constexpr int kSoldOut = std::numeric_limits<int>::max();

int StagesCleared() {
    // The stored number is one ahead: 1 means that nothing is cleared yet.
    return UserData.ClearStage[Index(kBoard)] - 1;
}

int FighterPrice() {
    const int level = UserData.CurrentPlayerLevel();
    if (level == Globals.MaxFighterLevel) return kSoldOut;
    return TextManager::GetInstance().GetPlayerLevelupCost(Index(UserData.PlayerType), level);
}

int SkillPrice() {
    const int levels = UserData.GetAllSkillLevelSum();
    if (levels == kCountOf<SkillType> * Globals.MaxSkillLevel) return kSoldOut;
    // The price follows the sum of all skill levels, so it is the same whichever skill is raised.
    return TextManager::GetInstance().GameDataText.Int(levels, "skill_levelup_money");
}

void RaiseRandomSkill() {
    std::size_t skill = 0;
    // Ends only if some skill is below its maximum. BuyCheapest comes here only when SkillPrice is
    // the lower one, hence not kSoldOut.
    do {
        skill = Random().Index(UserData.SkillLevel.size());
    } while (UserData.SkillLevel[skill] == Globals.MaxSkillLevel);
    ++UserData.SkillLevel[skill];
}

bool BuyCheapest() {
    const int price = std::min(FighterPrice(), SkillPrice());
    if (price > UserData.Money) return false;
    UserData.AddMoney(-price);
    // The level is still unchanged here, so the price can be compared again. A tie goes to the
    // fighter.
    if (price == FighterPrice()) {
        ++UserData.PlayerLevel[Index(UserData.PlayerType)];
    } else {
        RaiseRandomSkill();
    }
    return true;
}

}  // namespace

Career PlayCareer(Playtest& game, int seed) {
    constexpr float kLimitMinutes = 24 * 60;
    constexpr int kRunsPerSeed = 10'000;
    const double start = Time::UnscaledNow();
    const int firstPrice = FighterPrice();
    Career career;
    float lastProgress = 0;
    const auto observe = [&] {
        career.minutes = static_cast<float>(Time::UnscaledNow() - start) / 60;
        career.longestWaitMinutes = std::max(career.longestWaitMinutes, career.minutes - lastProgress);
        if (career.firstLevelMinutes == 0 && UserData.Money >= firstPrice) career.firstLevelMinutes = career.minutes;
        // The exchange stores the new count and yields the old one; a rise restarts the wait.
        if (std::exchange(career.stagesCleared, StagesCleared()) < StagesCleared()) lastProgress = career.minutes;
        return career.stagesCleared == Globals.FinalStage || career.minutes > kLimitMinutes;
    };
    while (!observe()) {
        // Seed 1 numbers its runs from 10,000 and seed 2 from 20,000, so they share none below
        // 10,000 runs each.
        StartRun(game, kBoard, StagesCleared() + 1, seed * kRunsPerSeed + career.runs++);
        Autoplay(game).Run(kLimitMinutes * 60, [&] { return observe() || IsRunLost(); });
        while (BuyCheapest()) lastProgress = career.minutes;
    }
    career.fighterLevel = UserData.CurrentPlayerLevel();
    career.skillLevels = UserData.GetAllSkillLevelSum();
    return career;
}

}  // namespace qv
