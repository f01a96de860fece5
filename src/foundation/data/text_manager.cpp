/*
 * Chooses the game's language, loads the tables of texts and fighter values, and answers lookups
 * in them. OnCreate settles the language first, since it decides which localization table is read.
 * The free functions at the end reach the same table through the singleton, so a first call to
 * them also creates the manager.
 */
#include "foundation/data/text_manager.h"

#include <fmt/format.h>

#include "engine/text/font.h"
#include "foundation/core/strings.h"
#include "foundation/data/csv_manager.h"
#include "foundation/data/globals.h"
#include "foundation/media/resource_manager.h"
#include "platform/device.h"

namespace qv {
namespace {

LanguageTag LanguageOf(const Locale& locale) {
    if (locale.language == "ko") return LanguageTag::Korean;
    if (locale.language == "ja") return LanguageTag::Japen;
    if (locale.language == "zh" && locale.script == "Hans") return LanguageTag::China_gan;
    if (locale.language == "zh" && locale.script == "Hant") return LanguageTag::China_bun;
    // Also covers Chinese whose script is neither Hans nor Hant.
    return LanguageTag::English;
}

std::string_view TablePathOf(LanguageTag language) {
    switch (language) {
        case LanguageTag::English: return "Text/Localization_eng";
        case LanguageTag::Japen: return "Text/Localization_jp";
        case LanguageTag::China_gan: return "Text/Localization_china_gan";
        case LanguageTag::China_bun: return "Text/Localization_china_bun";
        // Korean has the table without a suffix, and a value with no case of its own shares it;
        // CodeOf falls back to "ko" to match.
        default: return "Text/Localization";
    }
}

std::string_view CodeOf(LanguageTag language) {
    switch (language) {
        case LanguageTag::English: return "en";
        case LanguageTag::Japen: return "ja";
        case LanguageTag::China_gan: return "zh-Hans";
        case LanguageTag::China_bun: return "zh-Hant";
        default: return "ko";
    }
}

std::string FighterColumn(int player, std::string_view suffix) {
    // Players count from 0 and columns from 1: player 0 with "_damage" reads "fighter1_damage".
    return fmt::format("fighter{}{}", player + 1, suffix);
}

bool DealsDamage(SkillType skill) {
    using enum SkillType;
    // GetSkillInfoText scales the second number for these skills only; the 50 of EMP is shown as
    // it is.
    return skill == HorizontalLaser || skill == VerticalLaser || skill == GuidMissile || skill == Nuclear ||
           skill == Lightning;
}

// The first match wins, so an enemy with both SpeedUp and HpUp is announced by its speed alone.
// Big and Seperate on their own give an empty banner.
std::string_view BannerOf(EnemyAbility ability) {
    if (HasAbility(ability, EnemyAbility::SpeedUp)) return "SPEED UP!!";
    if (HasAbility(ability, EnemyAbility::HpUp)) return "HP UP!!";
    if (HasAbility(ability, EnemyAbility::IronBlock)) return "IRON ATTACK!!";
    return HasAbility(ability, EnemyAbility::FireIceBullt) ? "ICE ATTACK!!" : "";
}

}  // namespace

void TextManager::OnCreate() {
    Fonts = ResourceManager::GetInstance().LoadFont();
    ChooseLanguage();
    LoadLocalizeFire();
    GameDataText = CsvManager::Read("Text/GameData");
    FighterDataText = CsvManager::Read("Text/FighterData");
}

void TextManager::ChooseLanguage() {
    Preferences& store = Device().preferences;
    // A saved language wins over the device's. The first start saves what it derived from the
    // locale, so a later change of the device language has no effect here.
    if (store.GetBool("is_save_language")) {
        const int stored = store.GetInt("language", Index(LanguageTag::English));
        // The range check comes before the cast, so a number that is no known language ends as
        // English.
        SystemLanguage =
            stored >= 0 && stored < kLanguageCount ? static_cast<LanguageTag>(stored) : LanguageTag::English;
        return;
    }
    SystemLanguage = LanguageOf(Device().locale);
    store.SetInt("language", Index(SystemLanguage));
    store.SetBool("is_save_language", true);
    store.Save();
}

void TextManager::LoadLocalizeFire() {
    // Reads SystemLanguage, so it has to run again after that changes. Table and text language are
    // set together to keep them in step.
    LocalizeText = CsvManager::Read(TablePathOf(SystemLanguage));
    SetTextLanguage(CodeOf(SystemLanguage));
}

std::string TextManager::GetSkillInfoText(int skill, int level) const {
    constexpr int kBeyondMaximumRow = 3;
    constexpr int kShownDamageScale = 10;
    // Must precede the lookup: SkillValue ends at the maximum level, and at() would throw for the
    // level after it.
    if (level > Globals.MaxSkillLevel) return LocalizeText.Text(kBeyondMaximumRow, "skill_detail");
    const auto [key, value] = ResourceManager::GetInstance().SkillValue.at(skill).at(level);
    // Nuclear at level 2 has the pair 4 and 20, so {x} becomes 4 and {y} becomes 200.
    const int shown = DealsDamage(static_cast<SkillType>(skill)) ? value * kShownDamageScale : value;
    const std::string text = Replace(LocalizeText.Text(skill, "skill_info"), "{x}", std::to_string(key));
    return Replace(text, "{y}", std::to_string(shown));
}

std::string TextManager::GetEnemySkillText(EnemyColor color, EnemyType type, EnemyAbility ability) const {
    return fmt::format("<sprite={}> {}", EnemyGlyph(color, type), BannerOf(ability));
}

float TextManager::GetPlayerDamage(int player, int level) const {
    // Row 0 holds level 1.
    return FighterDataText.Float(level - 1, FighterColumn(player, "_damage"));
}

float TextManager::GetPlayerStatusDamage(int player, int level) const {
    return FighterDataText.Float(level - 1, FighterColumn(player, "_status_damage"));
}

int TextManager::GetPlayerBulletFireNum(int player, int level) const {
    return FighterDataText.Int(level - 1, FighterColumn(player, "_missile_num"));
}

int TextManager::GetPlayerSkillSlotNum(int player, int level) const {
    return FighterDataText.Int(level - 1, FighterColumn(player, "_skill_slot"));
}

int TextManager::GetPlayerLevelupCost(int player, int level) const {
    // Uses the level itself as the row, one below the row of the other getters: level 3 reads row
    // 3, where they read level 4.
    return FighterDataText.Int(level, FighterColumn(player, "_levelup_cost"));
}

std::string Localized(int row, std::string_view column) {
    return TextManager::GetInstance().LocalizeText.Text(row, column);
}

std::vector<std::string> LocalizedColumn(std::string_view column) {
    const Table& table = TextManager::GetInstance().LocalizeText;
    std::vector<std::string> cells;
    // Ends at the first missing cell, so a gap in the column hides the texts below it. Find is
    // used for the test because it does not log the end as an error.
    for (int row = 0; table.Find(row, column); ++row) cells.push_back(table.Text(row, column));
    return cells;
}

std::string WithLineBreaks(std::string text) {
    return Replace(std::move(text), "{enter}", "\n");
}

int EnemyGlyph(EnemyColor color, EnemyType type) {
    // The size is dropped first, so all four sizes share glyphs: type 6 belongs to the group at 4,
    // and Red then gives 6. Blue, Orange and White use the group's first glyph.
    const int first = Index(GraphicGroupOf(type));
    switch (color) {
        case EnemyColor::Green: return first + 1;
        case EnemyColor::Red: return first + 2;
        case EnemyColor::Purple: return first + 3;
        default: return first;
    }
}

}  // namespace qv
