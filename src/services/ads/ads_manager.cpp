/*
 * Loads and shows rewarded videos and interstitials, and turns what happens to them into events
 * for the purpose that asked. Init starts the service; once an adapter is ready, both kinds are
 * loaded ahead. A Show call records its purpose in _rewardAdsIdx, the service's callbacks raise
 * flags at that index, and the frame handler invokes the events and lowers the flags. IsShowAds
 * follows opening and closing, and mutes the sound meanwhile.
 */
#include "services/ads/ads_manager.h"

#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "platform/device.h"
#include "platform/log.h"

namespace qv {

void AdsManager::OnCreate() {
    _rewardVideoUnit = Device().settings.adverts.rewardedUnit;
    _intersistialUnit = Device().settings.adverts.interstitialUnit;
    // Within one frame rewards go out before closings, and closings before failures, so a video
    // that was paid out and closed grants first.
    EveryFrame([this] {
        Dispatch(_isShowAds, OnGetRewardVideo);
        Dispatch(_isCloseAds, OnCloseAds);
        Dispatch(_isFailedAds, OnFailedAds);
    });
    Frames().When(
        this, [this] { return _isInitAds; },
        [this] {
            InitRewardVideo();
            LoadIntersistialAds();
        });
    // Sound comes back only if the player has it switched on.
    IsShowAds.Subscribe(this, [](bool isShown) {
        if (isShown) return AudioManager::GetInstance().SetVolumn(0);
        if (UserData.IsOnVolumn) AudioManager::GetInstance().ResetVolumn();
    });
}

// A flag holds no count: raised twice before the next frame, it gives one event.
void AdsManager::Dispatch(Flags& flags, const Events& events) {
    for (std::size_t purpose = 0; purpose < flags.size(); ++purpose) {
        if (!flags[purpose]) continue;
        events[purpose].Invoke();
        flags[purpose] = false;
    }
}

void AdsManager::Init() {
    Device().adverts.Initialize(Owned(this, [this](const AdvertService::AdapterStates& adapters) {
        for (const auto& [name, state] : adapters) {
            const bool isReady = state == AdapterState::Ready;
            // One ready adapter is enough; the others need not follow.
            if (isReady) _isInitAds = true;
            LogInfo("Adapter: {} {}", name, isReady ? "is initialized." : "not ready.");
        }
    }));
}

void AdsManager::InitRewardVideo() {
    RewardVideoAd = &Device().adverts.SharedRewardedVideo();
    RewardVideoAd->OnOpening = Owned(this, [this] {
        IsShowAds = true;
        LogInfo("rewardvideo Opened");
    });
    // Closing raises only the close flag. The reward has its own callback, so a video left early
    // is closed without a grant.
    RewardVideoAd->OnClosed = Owned(this, [this] {
        LoadRewardVideo();
        _isCloseAds[_rewardAdsIdx] = true;
        IsShowAds = false;
        LogInfo("close reward video");
    });
    RewardVideoAd->OnRewarded = Owned(this, [this](const AdvertReward&) { _isShowAds[_rewardAdsIdx] = true; });
    RewardVideoAd->OnFailedToLoad = Owned(this, [this](const std::optional<std::string>& message) {
        _isFailedAds[_rewardAdsIdx] = true;
        if (message) LogInfo("RewardVideoAd OnAdFailedToLoad :{}", *message);
    });
    LoadRewardVideo();
}

void AdsManager::LoadRewardVideo() {
    // Does nothing before InitRewardVideo has set the pointer, or while a loaded video still waits
    // to be shown.
    if (RewardVideoAd && !RewardVideoAd->IsLoaded()) RewardVideoAd->Load(GetRequest(), _rewardVideoUnit);
}

void AdsManager::LoadIntersistialAds() {
    IntersistialAds = Device().adverts.CreateInterstitial(_intersistialUnit);
    IntersistialAds->OnFailedToLoad = [](const std::string& message) {
        LogInfo("IntersistialAds Load Failed : {}", message);
    };
    IntersistialAds->OnClosed = [this] {
        LoadIntersistialAds();
        IsShowAds = false;
        _isShowAds[_rewardAdsIdx] = true;
        LogInfo("IntersistialAds Closed");
    };
    IntersistialAds->OnLoaded = [] { LogInfo("IntersistialAds Loaded"); };
    IntersistialAds->OnOpening = [this] {
        IsShowAds = true;
        LogInfo("IntersistialAds Opened");
    };
    IntersistialAds->Load(GetRequest());
}

void AdsManager::ShowRewardVideoAds(AdsTag ads) {
    if (Globals.IsRemoveAds || !RewardVideoAd) {
        // Grants under the caller's own index and leaves _rewardAdsIdx alone, so callbacks still
        // due for an earlier advert keep their purpose.
        _isShowAds[Index(ads)] = true;
        return;
    }
    // Set before Show, since the callbacks read it.
    _rewardAdsIdx = Index(ads);
    if (RewardVideoAd->IsLoaded()) {
        LogInfo("show reward ads");
        return RewardVideoAd->Show();
    }
    LogInfo("load failed reward ads");
    // No grant here: the load may raise the failed flag, but one that succeeds shows nothing until
    // the next call.
    LoadRewardVideo();
}

void AdsManager::ShowIntersistialAds(AdsTag ads) {
    if (Globals.IsRemoveAds || !UserData.IsShowReview || !IntersistialAds) {
        _isShowAds[Index(ads)] = true;
        return;
    }
    _rewardAdsIdx = Index(ads);
    if (IntersistialAds->IsLoaded()) {
        LogInfo("show intersistial ads");
        return IntersistialAds->Show();
    }
    LogInfo("load failed intersistial ads");
    LoadIntersistialAds();
    // Unlike a video, an interstitial that is not ready holds nobody up: the purpose is granted at
    // once while another loads.
    _isShowAds[_rewardAdsIdx] = true;
}

}  // namespace qv
