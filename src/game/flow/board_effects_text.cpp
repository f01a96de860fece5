/*
 * Shows short-lived words over the board and the field: gains, merged numbers, verdicts and
 * notices. Except for the ammunition gain, each takes a pooled text through ShowText, which resets
 * the box, and then sets its own font, scale and motion. Notices go through ShowNotice, which also
 * ends them early when their condition fails.
 */
#include "engine/reactive/timers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/motion.h"
#include "foundation/core/utilities.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/board_effects.h"
#include "shooter/effects/effect_manager.h"

namespace qv {
namespace {

Text& ShowText(EffectType type, std::string_view words, Vec3 position, float seconds) {
    Text& text = *EffectManager::GetInstance().PlayOnce(type, position, seconds).Self().Get<Text>();
    text.SetText(words);
    // A pooled text keeps the box of its last use.
    text.Self().SetSize(Vec2(0));
    text.ShrinksToFit = false;
    return text;
}

Text& ShowNotice(std::string_view words, Vec3 position, float seconds, const Condition& isDue) {
    Text& text = ShowText(EffectType::Effect_DefaultText, words, position, seconds);
    // not_fn keeps its own copy of the condition, so a caller may pass a temporary lambda. The
    // notice dies when the condition fails or when its time runs out, whichever comes first.
    GlobalFrames().When(text.Use(), std::not_fn(isDue), [&text] { text.Self().Get<EffectBase>()->Die(); });
    return text;
}

}  // namespace

void ShowAmmunitionGain(const Game_QuarnManager& board, int units) {
    constexpr Vec3 kAboveCell{0, 0.9f, 0};
    constexpr float kDrift = 0.1f;
    constexpr float kDriftSeconds = 2;
    EffectManager& effects = EffectManager::GetInstance();
    Text& text = effects.CreateBulletText(board.GetBackgroundBlockPosition(0, 0) + kAboveCell);
    effects.SetBulletText(text, units);
    TweenMoveY(text.Self(), text.Position().y + kDrift, kDriftSeconds);
}

void ShowLargeMerge(const Block& block) {
    constexpr float kFlightSeconds = 1;
    constexpr float kVanishSeconds = 0.3f;
    constexpr Vec3 kScale{0.6f};
    const int number = block.BlockData.Number;
    // Numbers from kUfoBlockNumber up are shown as a word. The lifetime of 1 + 0.3 = 1.3 s covers
    // both fades below.
    Text& text = ShowText(EffectType::Effect_DefaultText, number < kUfoBlockNumber ? std::to_string(number) : "UFO",
                          block.Position(), kFlightSeconds + kVanishSeconds);
    text.FontSize = 6;
    TweenScale(text.Self(), kScale, kFlightSeconds);
    TweenMove(text.Self(), Vec3(0), kFlightSeconds);
    text.SetAlpha(0);
    // The fade-in runs alongside the growth and the flight to the origin; the fade-out starts when
    // these end, so the text vanishes in place.
    Sequence(text).Then(TweenFade(text, 1, kFlightSeconds)).Then(TweenFade(text, 0, kVanishSeconds));
    text.Frames().Subscribe(text.Use(), [&text] { Utilities::SetRandomColor(text.Tint); });
}

void ShowHammerVerdict(Vec3 position, bool isSuccess) {
    constexpr float kSeconds = 0.5f;
    constexpr float kRise = 0.3f;
    constexpr int kStepsInFront = 2;
    Text& text = ShowText(EffectType::Effect_EnemySkillText, isSuccess ? "SUCCESS" : "FAIL", position, kSeconds);
    text.Self().SetLocalScale(1);
    text.FontSize = 2.5f;
    text.SortingOrder += kStepsInFront;
    TweenMoveY(text.Self(), position.y + kRise, kSeconds);
}

void ShowStuckNotice(const Game_QuarnManager& board, const Condition& isDue) {
    constexpr float kLongestSeconds = 7;
    constexpr float kBlinkSeconds = 0.2f;
    constexpr Vec3 kShadowOffset{0, -0.03f, 0};
    constexpr float kBoxHeight = 2;
    // No wider than the board: on a narrow screen the words would stand out beside the continue panel.
    const Vec2 box{board.BoardFrame->Bounds().Size().x, kBoxHeight};
    // Makes one layer of the notice. Both layers watch the same condition, so the words and their
    // shadow go together.
    const auto show = [&](Vec3 offset, Color color) -> Text& {
        Text& text = ShowNotice("CAN'T MOVE BLOCK", board.GetArrayCenter() + offset, kLongestSeconds, isDue);
        text.FontSize = 8;
        text.Tint = color;
        // The box is measured before scaling, so it is divided by the scale: at a local scale of
        // 0.5, a height of 2 is set as 4.
        text.Self().SetSize(box / Vec2(text.Self().LocalScale()));
        text.ShrinksToFit = true;
        return text;
    };
    const Color alarm = Rgb(219, 69, 69);
    Text& front = show(Vec3(0), alarm);
    // One step behind the front text, and 0.03 lower, the black copy shows as a shadow.
    show(kShadowOffset, kBlack).SortingOrder = front.SortingOrder - 1;
    // The colour is captured by value because the timer outlives this call. Only the front text
    // blinks; the shadow stays black.
    Every(front.Use(), kBlinkSeconds, [&front, alarm] { front.Tint = front.Tint == alarm ? kWhite : alarm; });
}

void ShowEmptyNotice(const Game_QuarnManager& board, const Condition& isDue) {
    constexpr float kHeightAboveCell = 0.55f;
    // Large cells would put it on the frame.
    constexpr float kClearance = 0.13f;
    // With cells 0.8 tall and a margin of 0.1, the second height is 0.4 + 0.1 + 0.13 = 0.63 and
    // wins. With cells 0.5 tall it is 0.48, so 0.55 is kept.
    const float height = std::max(kHeightAboveCell, board.BlockSize.y / 2 + board.FrameMargin + kClearance);
    const Vec3 position = board.GetBackgroundBlockPosition(0, 0) + Vec3(-board.BlockSize.x / 2, height, 0);
    Text& text = ShowNotice("EMPTY", position, EffectBase::kUntilAnimationEnds, isDue);
    text.FontSize = 1.2f;
    text.Alignment = Align::Left;
    text.Self().SetLocalScale(1);
    // The position lies on the left edge of the first cell, so the pivot is put on the text's left
    // edge to make the word start there.
    text.Self().SetPivot({0, 0.5f});
    text.Self().SetSize({board.BlockSize.x * 2, 1});
}

}  // namespace qv
