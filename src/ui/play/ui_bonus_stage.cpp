/*
 * Runs the UFO's flight, its hum and its reward, one crossing at a time. MoveSpaceShop resets the
 * two flags, starts the tweens and sets a watcher that holds and resumes the flight every frame. A
 * crossing ends by reaching its goal or by a touch, and both clear IsMove; IsTouch is set only by
 * the reward listener. OnFinishUfoMove reads a miss from these flags.
 */
#include "ui/play/ui_bonus_stage.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/tween/motion.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_target.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "foundation/media/audio_manager.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/game_manager.h"
#include "services/ads/ads_manager.h"
#include "services/games/achievement_manager.h"
#include "services/games/gpgs_ids.h"

namespace qv {
namespace {

void PlayHum() {
    AudioManager::GetInstance().Play(AudioSourceType::AUDIOSRC_LOW_VOLUMN, AudioType::AUDIO_UFO_MOVE, true);
}

void StopHum() {
    AudioManager::GetInstance().Stop(AudioSourceType::AUDIOSRC_LOW_VOLUMN);
}

// A held UFO neither flies nor can be touched.
bool IsHeld() {
    const GameManager& game = GameManager::GetInstance();
    return Globals.IsPauseGame || game.IsGameOver || (game.Game_QuarnMgr && game.Game_QuarnMgr->IsOnEraseSkill);
}

Event_Default& UfoReward() {
    return AdsManager::GetInstance().OnGetRewardVideo[Index(AdsTag::Ufo)];
}

Tween Bob(Object& ship) {
    constexpr Vec3 kRise{0, 20, 0};
    // The moves are relative, 20 up and 20 down in a second each, so every round ends at the
    // height where it began and leaves the horizontal tween alone.
    return Sequence(ship).Then(TweenLocalMoveBy(ship, kRise, 1)).Then(TweenLocalMoveBy(ship, -kRise, 1)).Loop();
}

}  // namespace

void Ui_BonusStage::OnCreate() {
    _spaceShipStartPos = SpaceShipImg->Self().AnchoredPosition();
}

void Ui_BonusStage::OnStart() {
    SpaceShipImg->Self().Add<PointerDownTrigger>().OnPointerDown.AddListener(this, [this] { Touch(); });
    // The event belongs to the adverts' manager, not to this component. Clearing it drops
    // everybody's listeners, so others have to be added after this point to be heard.
    UfoReward().RemoveAllListeners();
    UfoReward().AddListener(this, [this] {
        AchievementManager::GetInstance().ApplyAchievement(GPGSIds::achievement__ufo);
        IsTouch = true;
    });
}

// The channels outlive the scene, so a run left during a crossing would hum on for ever.
void Ui_BonusStage::OnDestroy() {
    if (IsMove && _audio) _audio->Stop(AudioSourceType::AUDIOSRC_LOW_VOLUMN);
}

void Ui_BonusStage::OnApplicationPause(bool) {
    AudioManager::GetInstance().Pause();
}

void Ui_BonusStage::MoveSpaceShop() {
    // Ending the last crossing silences the channel, so that comes before the new hum.
    KillTweens(SpaceShipImg->Self());
    _audio = AudioManager::GetInstance();
    PlayHum();
    // Both flags must be set before the watcher starts, since it runs only while IsMove holds, and
    // a touch left from the last run would count for this one.
    IsTouch = false;
    IsMove = true;
    SpaceShipImg->Self().SetAnchoredPosition(_spaceShipStartPos);
    StartCrossing();

    // With IsMove true again, a watcher of the previous run would carry on beside the new one.
    _holdWatcher.Cancel();
    _holdWatcher = GlobalFrames().While(
        this, [this] { return IsMove; }, [this] { HoldOrResumeCrossing(); });
    OnShowSpaceShip.Invoke();
}

void Ui_BonusStage::StartCrossing() {
    constexpr float kSeconds = 5;
    constexpr float kSignDegreesPerSecond = 30;
    const Tween bobbing = Bob(SpaceShipImg->Self());
    _crossing = TweenMoveX(SpaceShipImg->Self(), 0, kSeconds).SetEase(Ease::Linear).OnEnd(this, StopHum);
    // The sign turns in the crossing's own update, so it stands still while the crossing is
    // paused. A full flight turns it by 5 * 30 = 150 degrees.
    _crossing.OnUpdate(TouchUfoImg, [&sign = TouchUfoImg->Self()] {
        sign.SetLocalRotation(sign.LocalRotation() + kSignDegreesPerSecond * Time::Delta());
    });
    // The bobbing loops without end and has to be killed when the crossing is done.
    _crossing.OnComplete(this, [this, bobbing] {
        IsMove = false;
        bobbing.Kill();
    });
}

void Ui_BonusStage::HoldOrResumeCrossing() const {
    if (IsHeld()) {
        _crossing.Pause();
        StopHum();
    } else if (!_crossing.IsPlaying()) {
        // Reached only on the first free frame after a hold. The test of IsPlaying keeps the hum
        // from starting anew every frame.
        _crossing.Play();
        PlayHum();
    }
}

void Ui_BonusStage::Touch() {
    if (!IsMove || IsTouch || IsHeld() || Globals.IsChangeScene) return;
    StopHum();
    // Invoking the event runs the listener from OnStart, which sets IsTouch. IsMove is cleared
    // only afterwards, so a touched run never looks like a missed one.
    UfoReward().Invoke();
    IsMove = false;
}

void Ui_BonusStage::SetActiveText(bool isActive) const {
    InfoText->SetText(Localized(0, "ads_info"));
    BonusStageText->SetActive(isActive);
}

void Ui_BonusStage::OnFinishUfoMove(Action onFinish) {
    // Both flags are also false before the first run, so a request made ahead of MoveSpaceShop is
    // met at once.
    const auto isMissed = [this] { return !IsMove && !IsTouch && !AdsManager::GetInstance().IsShowAds; };
    _ufoFinishMoveDisposable.Cancel();
    _ufoFinishMoveDisposable = GlobalFrames().When(this, isMissed, std::move(onFinish));
}

}  // namespace qv
