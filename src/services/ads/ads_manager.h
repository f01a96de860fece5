#pragma once

#include "engine/reactive/reactive.h"
#include "foundation/core/events.h"
#include "foundation/core/singleton_base.h"
#include "platform/advert_service.h"

#include <array>

namespace qv {

// What an advert is shown for.
enum class AdsTag { Continue, Shop, Slot, Ufo, ExitGame, Stage100Up, End };

// Shows adverts. The service's callbacks only set flags, which become the purpose's events once a frame.
class AdsManager : public SingletonBase<AdsManager> {
public:
    using Events = std::array<Event_Default, kCountOf<AdsTag>>;

    // Grant the reward and go on: a video paid out, an interstitial closed, or the advert was skipped.
    Events OnGetRewardVideo;
    Events OnCloseAds;
    Events OnFailedAds;
    Reactive<bool> IsShowAds;
    RewardedVideo* RewardVideoAd = nullptr;
    std::unique_ptr<Interstitial> IntersistialAds;

    void Init();
    void ShowRewardVideoAds(AdsTag ads);
    void ShowIntersistialAds(AdsTag ads);
    void LoadRewardVideo();

private:
    using Flags = std::array<bool, kCountOf<AdsTag>>;

    void OnCreate() override;
    void InitRewardVideo();
    void LoadIntersistialAds();
    static AdvertRequest GetRequest() { return {}; }
    static void Dispatch(Flags& flags, const Events& events);

    Flags _isShowAds{};
    Flags _isCloseAds{};
    Flags _isFailedAds{};
    int _rewardAdsIdx = 0;  // the purpose that the service's callbacks are booked to
    bool _isInitAds = false;
    std::string _rewardVideoUnit;
    std::string _intersistialUnit;
};

}  // namespace qv
