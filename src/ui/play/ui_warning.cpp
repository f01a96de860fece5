/*
 * Queues and shows two kinds of warning over one flashing background: a timed banner and an
 * open-ended hand hint. ShowWarning picks a delay, and Present then decides whether the warning
 * still applies before it fades the canvas in. A banner ends through its timer, a hint through
 * CloseTapTap, and both paths run CloseWarning. IsWarning and _warningTimer space the arrivals,
 * while IsShowHand keeps the canvas up for the hand when a banner closes.
 */
#include "ui/play/ui_warning.h"

#include "engine/assets/material.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "engine/scene/object.h"
#include "engine/tween/motion.h"
#include "engine/widgets/image.h"
#include "foundation/data/globals.h"
#include "foundation/media/resource_manager.h"
#include "shooter/field/enemy_data.h"
#include "ui/play/ui_warning_enemy_text.h"
#include "ui/ui_manager.h"

namespace qv {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kDimAlpha = 0.2f;
constexpr float kBrightAlpha = 0.5f;

void Unfold(Object& strip) {
    // A fold begun by CloseWarning may still be running and would pull the scale back to 0.
    KillTweens(strip);
    strip.SetLocalScale({1, 0, 1});
    TweenScaleY(strip, 1, kFadeSeconds);
}

}  // namespace

void Ui_Warning::OnStart() {
    constexpr float kStripSpeed = -5;
    _handSprite = ResourceManager::GetInstance().LoadHand();
    _stripMaterial = EnemyAbilityBgImg->Material;
    EnemyAbilityBgImg->EveryFrame([material = _stripMaterial] {
        // Wrapped, because a float that grows for a whole run makes the picture judder.
        material->textureOffset.x = glm::fract(material->textureOffset.x + kStripSpeed * Time::Delta());
    });
    WarningEnemyText->Self().SetAnchoredX(-Screen::Size().x);
}

void Ui_Warning::OnDestroy() {
    // The offset lives in the material, which can outlast this component. The pointer is null if
    // OnStart never ran.
    if (_stripMaterial) _stripMaterial->textureOffset = Vec2(0);
}

void Ui_Warning::ShowWarning(const EnemyData& data, bool isShowText) {
    // Three warnings in one burst wait 0, 1 and 2 seconds.
    _warningTimer = IsWarning ? _warningTimer + 1 : 0;
    IsWarning = true;
    const EnemyColor color = isShowText ? data.Color : EnemyColor::Blue;
    const EnemyType type = isShowText ? data.Type : EnemyType::EnemyType1;
    // Captures copies, because data may be a temporary, as in ShowTapTap, and gone when the delay
    // ends.
    After(this, _warningTimer, [this, color, type, isShowText] { Present(color, type, isShowText); });
}

void Ui_Warning::Present(EnemyColor color, EnemyType type, bool isShowText) {
    const bool isBetweenStages = Globals.IsNextStageStop && color != EnemyColor::Purple;
    // Nothing would end the flash of a hint that was closed while it waited.
    const bool isStaleHint = !isShowText && !IsShowHand;
    if (isBetweenStages || isStaleHint) {
        // Gives its second back to the queue: if the first warning is dropped the count falls to
        // -1, and the next one waits 0 seconds instead of 1.
        --_warningTimer;
        return;
    }
    UiManager::FadeCanvas(Self(), 1, kFadeSeconds);
    if (isShowText) ShowBanner(color, type);
    WarningEnemyText->SetActive(isShowText);
    EnemyAbilityBgImg->SetActive(isShowText);
    WarningBgFadeInOutAnimation();
}

void Ui_Warning::ShowBanner(EnemyColor color, EnemyType type) {
    Object& banner = WarningEnemyText->Self();
    Unfold(banner);
    Unfold(EnemyAbilityBgImg->Self());
    banner.SetAnchoredX(-Screen::Size().x);
    PlayEnemyWarningTextAnimation(banner);
    WarningEnemyText->SetEnemyText(color, type);

    // The old timer would close the newer banner early.
    _closeWarningDisposable.Cancel();
    _closeWarningDisposable = After(this, Globals.WarningDuration, [this] { CloseWarning(); });
}

void Ui_Warning::PlayEnemyWarningTextAnimation(Object& rect) {
    constexpr float kDashSeconds = 0.8f;
    constexpr float kDriftSeconds = 1;
    constexpr float kDrift = 25;
    _enemyWarningTextSeq.Kill();
    _enemyWarningTextSeq = Sequence(rect)
                               .Then(TweenAnchoredX(rect, 0, kDashSeconds))
                               .Then(TweenAnchoredX(rect, kDrift, kDriftSeconds))
                               .Then(TweenAnchoredX(rect, Screen::Size().x, kDashSeconds));
}

void Ui_Warning::WarningBgFadeInOutAnimation() {
    constexpr float kPulseSeconds = 0.3f;
    _isShowBg = true;
    _hasFlashed = true;
    _bgIntervalDisposable.Cancel();
    // Since _isShowBg starts true, the first tick dims to 0.2 and the second brightens to 0.5, a
    // cycle of 0.6 seconds.
    _bgIntervalDisposable = Every(this, kPulseSeconds, [this] {
        TweenColor(*BackgroundImg, WithAlpha(kWhite, _isShowBg ? kDimAlpha : kBrightAlpha), kPulseSeconds)
            .SetEase(Ease::Linear);
        _isShowBg = !_isShowBg;
    });
}

void Ui_Warning::CloseWarning() {
    if (_warningTimer > 0) --_warningTimer;
    IsWarning = false;
    _bgIntervalDisposable.Cancel();
    // A hint can be closed before anything was presented, and then there is nothing to fade out.
    // The tint is reset only after the fade, when the jump in brightness can't be seen.
    if (_hasFlashed && !IsShowHand) {
        UiManager::FadeCanvas(Self(), 0, kFadeSeconds);
        After(this, kFadeSeconds, [this] { BackgroundImg->Tint = WithAlpha(kWhite, kBrightAlpha); });
    }
    TweenScaleY(WarningEnemyText->Self(), 0, kFadeSeconds);
    TweenScaleY(EnemyAbilityBgImg->Self(), 0, kFadeSeconds);
}

void Ui_Warning::ShowTapTap(bool isHandActive) {
    constexpr float kTapSeconds = 0.2f;
    HandImg->SetActive(isHandActive);
    // Repeated calls only switch the hand image, as the hint is already under way.
    if (IsShowHand) return;
    ShowWarning({}, false);
    _isTapDown = true;
    IsShowHand = true;
    _taptapIntervalDisposable.Cancel();
    _taptapIntervalDisposable = Every(this, kTapSeconds, [this] {
        HandImg->Sprite = _handSprite[_isTapDown ? 0 : 1];
        _isTapDown = !_isTapDown;
    });
}

void Ui_Warning::CloseTapTap() {
    if (!IsShowHand) return;
    // Cleared before CloseWarning, which would otherwise leave the canvas up. It also makes
    // Present drop a hint that is still waiting.
    IsShowHand = false;
    HandImg->SetActive(false);
    _taptapIntervalDisposable.Cancel();
    CloseWarning();
}

}  // namespace qv
