/*
 * Declares an advert service that needs no network of its own: replies wait in a queue until Poll
 * delivers them.
 */
#pragma once

#include "platform/advert_service.h"
#include "platform/embedded/reply_queue.h"
#include "platform/settings.h"

namespace qv {

class PresenterSlot;

// An advert service whose every advert is the house's own card.
class HouseAdverts final : public AdvertService {
public:
    static constexpr float kRewardedSeconds = 3;
    static constexpr float kInterstitialSeconds = 2;

    HouseAdverts(const Settings& settings, PresenterSlot& presenter);

    void Initialize(std::function<void(const AdapterStates&)> onDone) override;
    RewardedVideo& SharedRewardedVideo() override { return *_rewardedVideo; }
    // The caller owns the result, which refers back to this service and must not outlive it. The
    // unit is ignored.
    std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unit) override;
    void Poll() override { _replies.Deliver(); }

private:
    // Nested, so that they can reach the private settings, presenter and queue.
    class Slot;
    class HouseVideo;
    class HouseInterstitial;

    const Settings& _settings;
    PresenterSlot& _presenter;
    ReplyQueue _replies;
    // Declared after the queue, so the video is destroyed before it.
    std::unique_ptr<RewardedVideo> _rewardedVideo;
};

}  // namespace qv
