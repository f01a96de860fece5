#pragma once

#include <array>
#include <memory>

#include "foundation/core/singleton_base.h"
#include "foundation/data/enemy_tags.h"
#include "foundation/data/table.h"

namespace qv {

class Font;

constexpr int kLanguageCount = Index(LanguageTag::Non);

// Owns the text tables and the choice of language.
class TextManager : public SingletonBase<TextManager> {
public:
    static constexpr auto Languages =
        TableOf<kLanguageCount, std::string_view>({"한국어", "ENG", "日本語", "简体中文", "繁體中文"});

    std::array<std::shared_ptr<const Font>, kCountOf<FontTag>> Fonts;
    Table LocalizeText;
    Table GameDataText;
    Table FighterDataText;
    LanguageTag SystemLanguage = LanguageTag::English;

    void LoadLocalizeFire();
    const std::shared_ptr<const Font>& GetFontToDeviceLanguage() const { return Fonts[Index(FontTag::DungGeunMo)]; }

    std::string GetSkillInfoText(int skill, int level) const;
    std::string GetEnemySkillText(EnemyColor color, EnemyType type, EnemyAbility ability) const;

    float GetPlayerDamage(int player, int level) const;
    float GetPlayerStatusDamage(int player, int level) const;
    int GetPlayerBulletFireNum(int player, int level) const;
    int GetPlayerSkillSlotNum(int player, int level) const;
    // The price of the level after `level`.
    int GetPlayerLevelupCost(int player, int level) const;

private:
    void OnCreate() override;
    void ChooseLanguage();
};

// A cell of the current language's table.
std::string Localized(int row, std::string_view column);

// A column, down to its first empty cell.
std::vector<std::string> LocalizedColumn(std::string_view column);
std::string WithLineBreaks(std::string text);

// The number of an enemy's picture in the enemy glyph set.
int EnemyGlyph(EnemyColor color, EnemyType type);

}  // namespace qv
