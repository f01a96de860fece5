/*
 * Handles what the player does with the offered skill. Each handler checks IsOfferOpen first, and
 * those that settle the offer set _isClickBtn before they raise an event, so a second tap or a
 * late reward finds it closed. They finish with OnFinishSelectSkill, at once or after the throw's
 * animation. Asking for the advert settles nothing: the offer stays open until the reward arrives
 * or the player gives another answer.
 */
#include "ui/play/ui_slot_page.h"

#include "engine/reactive/timers.h"
#include "engine/scene/object.h"
#include "engine/tween/motion.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/data/text_manager.h"
#include "foundation/media/audio_manager.h"
#include "platform/device.h"
#include "services/ads/ads_manager.h"
#include "services/games/achievement_manager.h"
#include "services/games/gpgs_ids.h"
#include "ui/panels/ui_popup.h"
#include "ui/play/ui_slot_box.h"

namespace qv {

void Ui_SlotPage::ListenToAdverts() {
    const auto listenAlone = [this](AdsManager::Events& events, Action action) {
        // Cleared first, so that one outcome is not handled twice if older listeners are still
        // registered.
        events[Index(AdsTag::Slot)].RemoveAllListeners();
        events[Index(AdsTag::Slot)].AddListener(this, std::move(action));
    };
    AdsManager& ads = AdsManager::GetInstance();
    listenAlone(ads.OnGetRewardVideo, [this] { GrantDouble(); });
    listenAlone(ads.OnCloseAds, [this] { UnlockRetry(); });
    listenAlone(ads.OnFailedAds, [this] {
        FailedLoadAdsPopup->SetText(Localized(0, "ads"));
        FailedLoadAdsPopup->ShowPopup(1);
    });
}

void Ui_SlotPage::Select() {
    if (!IsOfferOpen()) return;
    _isClickBtn = true;
    PlayClickSound();
    AchievementManager::GetInstance().IncreateAchievement(GPGSIds::achievement_ufo, 1);
    OnSelectSkill.Invoke(_selectSkill);
    OnFinishSelectSkill.Invoke();
}

void Ui_SlotPage::AskForDouble() const {
    constexpr float kLockSeconds = 5;
    if (!IsOfferOpen()) return;
    PlayClickSound();
    AdsManager::GetInstance().ShowRewardVideoAds(AdsTag::Slot);
    RetryBtn->SetInteractable(false);
    // Unlocks the button even if the advert reports nothing back.
    After(this, kLockSeconds, [this] { UnlockRetry(); });
}

void Ui_SlotPage::UnlockRetry() const {
    if (IsOfferOpen()) RetryBtn->SetInteractable(true);
}

void Ui_SlotPage::GrantDouble() {
    constexpr int kCharges = 2;
    if (!IsOfferOpen()) return;
    AchievementManager::GetInstance().IncreateAchievement(GPGSIds::achievement_ufo, kCharges);
    // Has to come before _isClickBtn is set, which closes the offer and would make UnlockRetry do
    // nothing.
    UnlockRetry();
    _isClickBtn = true;
    for (int i = 0; i < kCharges; ++i) OnSelectSkill.Invoke(_selectSkill);
    Device().analytics.LogEvent("ad_reward", {{"reward", "skillx2"}});
    OnFinishSelectSkill.Invoke();
}

void Ui_SlotPage::ThrowAway() {
    constexpr float kFlightSeconds = 1;
    constexpr float kSecondsToClose = 0.5f;
    if (!IsOfferOpen()) return;
    _isClickBtn = true;
    Image& can = *TrashCanBtn->TargetGraphic;
    can.Sprite = _trashSprite[1];

    Image& offered = SlotBox.front()->GetStopSlotImg();
    Image& thrown = *SlotBox.front()->TrashTempImg;
    offered.SetActive(false);
    thrown.Sprite = offered.Sprite;
    thrown.SetActive(true);
    TweenScale(thrown.Self(), Vec3(0), kFlightSeconds);
    Sequence(*this)
        .Then(TweenMove(thrown.Self(), TrashCanBtn->Position(), kFlightSeconds))
        .Call(this, [this, &can] { can.Sprite = _trashSprite[0]; })
        .Wait(kSecondsToClose)
        .Call(this, [this, &offered, &thrown] {
            thrown.SetActive(false);
            offered.SetActive(true);
            OnFinishSelectSkill.Invoke();
        });
}

}  // namespace qv
