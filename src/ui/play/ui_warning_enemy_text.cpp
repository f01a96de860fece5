/*
 * Builds the banner's line from a template that OnCreate saves, putting in the ability's name and
 * the enemy's glyph, and writes it to two texts.
 */
#include "ui/play/ui_warning_enemy_text.h"

#include <fmt/format.h>
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "foundation/core/strings.h"
#include "foundation/data/text_manager.h"

namespace qv {
namespace {

std::string_view AbilityName(EnemyColor color) {
    switch (color) {
        case EnemyColor::Green: return "HP UP";
        case EnemyColor::Orange: return "ICE ATTACK";
        case EnemyColor::Purple: return "IRON ATTACK";
        case EnemyColor::Red: return "SPEED UP";
        default: return "ERROR";
    }
}

}  // namespace

void Ui_WarningEnemyText::OnCreate() {
    _warningEnemyText = Self().FindAllInChildren<Text>();
    // Saved because SetEnemyText overwrites this text, and its placeholders are gone after the
    // first call.
    _enemyText = _warningEnemyText.front()->GetText();
}

void Ui_WarningEnemyText::SetEnemyText(EnemyColor color, EnemyType enemyType) const {
    const std::string line = Replace(_enemyText, "{skill}", AbilityName(color));
    const int glyph = EnemyGlyph(color, enemyType);
    // The two lines differ only in the glyph's tag, which for the shadow also colours it black.
    _warningEnemyText[0]->SetText(Replace(line, "{enemy}", fmt::format("<sprite={}, color=#000000ff>", glyph)));
    _warningEnemyText[1]->SetText(Replace(line, "{enemy}", fmt::format("<sprite={}>", glyph)));
}

}  // namespace qv
