/*
 * Shows a fighter's values as bars of glyphs and animates the part that the next level would add.
 * Each setter reads the present and the next value, has a bar text built from them and passes it
 * to ShowBar, which replaces the text and restarts its animation. The animation works inside the
 * text itself, by changing digits in the glyph tags. Each bar has its own Scope, so redrawing one
 * leaves the others running.
 */
#include "ui/upgrade/ui_status.h"

#include "engine/reactive/timers.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "ui/upgrade/status_bars.h"

namespace qv {
namespace {

using enum StatusSpriteAssetTag;

// Takes every glyph that now shows the first frame through all the frames. Their numbers have one digit, which is
// rewritten in place.
void Cycle(Text& bar, const Scope& animation, std::vector<StatusSpriteAssetTag> frames, float period) {
    const std::string glyph = StatusGlyph(frames.front());
    std::vector<std::size_t> digits;
    for (auto at = bar.GetText().find(glyph); at != std::string::npos; at = bar.GetText().find(glyph, at + 1)) {
        // Points at the digit after the equals sign. If that sign is at 7 within the glyph, copies
        // at 0 and 10 give 8 and 18. The positions stay valid because each frame number takes one
        // digit.
        digits.push_back(at + glyph.find('=') + 1);
    }
    if (digits.empty()) return;
    Every({animation, bar}, period, [&bar, frames, digits, step = std::size_t{0}]() mutable {
        step = (step + 1) % frames.size();
        // Read afresh at each tick, since the blink and the arrow rewrite the same text; a stored
        // copy would undo the other's change.
        std::string text = bar.GetText();
        for (const std::size_t at : digits) text[at] = static_cast<char>('0' + Index(frames[step]));
        bar.SetText(text);
    });
}

void ShowBar(Text& bar, Scope& animation, const std::string& text) {
    constexpr float kBlinkSeconds = 0.5f;
    constexpr float kArrowSeconds = 0.1f;
    // Ended before the text changes: the old timers hold digit positions of the old text and would
    // write into the new one.
    animation.End();
    bar.SetText(text);
    Cycle(bar, animation, {GreenBlank, GrayBlank}, kBlinkSeconds);
    Cycle(bar, animation, {UpArrow, UpArrow2, UpArrowX2}, kArrowSeconds);
}

// One of the fighter table's values, at this level and at the next.
template <class T>
std::pair<T, std::optional<T>> ValuesOf(T (TextManager::*value)(int, int) const, int player, int level) {
    const TextManager& tables = TextManager::GetInstance();
    // At the top level there is no next one to look up, and the empty value tells the bar so.
    if (level >= Globals.MaxFighterLevel) return {(tables.*value)(player, level), std::nullopt};
    return {(tables.*value)(player, level), (tables.*value)(player, level + 1)};
}

}  // namespace

void Ui_Status::OnCreate() {
    // The resting places, taken before SetBulletNum can move the rows.
    _slotAnchorPos = SkillSlotObj->AnchoredPosition();
    _bulletAnchorPos = LaserObj->AnchoredPosition();
    SetElementText();
}

void Ui_Status::SetElementText() const {
    _damageText->SetText(Localized(0, "fighter_status"));
    _skillSlotText->SetText(Localized(1, "fighter_status"));
    _bulletTypeText->SetText(Localized(2, "fighter_status"));
}

void Ui_Status::SetDamage(int player, int level) {
    _damageBlankNum = player == Index(PlayerType::Player2) ? 13 : player == Index(PlayerType::Player3) ? 9 : 16;
    const auto [current, next] = ValuesOf(&TextManager::GetPlayerStatusDamage, player, level);
    ShowBar(*_damageStatusText, _damageAnimation, DamageBar(current, next, _damageBlankNum));
}

void Ui_Status::SetSkillSlot(int player, int level) {
    const auto [current, next] = ValuesOf(&TextManager::GetPlayerSkillSlotNum, player, level);
    ShowBar(*_skillSlotStatusText, _slotAnimation, CountBar(current, next, _skillSlotBlankNum));
}

void Ui_Status::SetBulletNum(int player, int level) {
    constexpr float kLineHeight = 30;
    const bool hasLaser = player == Index(PlayerType::Player3);
    const Vec2 lift{0, hasLaser ? kLineHeight : 0};
    // Measured from the saved places, so repeated calls do not add up: a row at y -100 goes to -70
    // for Player3 and back to -100 for the others.
    SkillSlotObj->SetAnchoredPosition(_slotAnchorPos + lift);
    LaserObj->SetAnchoredPosition(_bulletAnchorPos + lift);
    // The laser bar is built from the level alone, without the bullet table.
    if (hasLaser) return ShowBar(*_bulletTypeStatusText, _bulletAnimation, LaserBar(level));

    _bulletBlankNum = player == Index(PlayerType::Player2) ? 5 : 3;
    const auto [current, next] = ValuesOf(&TextManager::GetPlayerBulletFireNum, player, level);
    ShowBar(*_bulletTypeStatusText, _bulletAnimation, CountBar(current, next, _bulletBlankNum));
}

}  // namespace qv
