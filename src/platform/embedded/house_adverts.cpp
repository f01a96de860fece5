/*
 * Serves adverts as cards: a load is answered from the settings, and a show hands a card to the
 * presenter. Rewarded videos and interstitials each own a Slot, which posts its results to the
 * service's one queue for Poll to deliver. An advert may be gone by then, so a queued reply
 * carries a weak pointer to its slot's life and does nothing once that has expired.
 */
#include "platform/embedded/house_adverts.h"

#include "platform/presenter.h"

namespace qv {
namespace {

constexpr char kNoFill[] = "no advert is available";

// Takes a copy, since the callback may destroy the advert that holds it.
template <class... Parameters, class... Arguments>
void Raise(std::function<void(Parameters...)> callback, const Arguments&... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

// Room for one loaded card. Replies that are still on their way end with it.
class HouseAdverts::Slot {
public:
    explicit Slot(HouseAdverts& service) : _service(service) {}

    bool IsLoaded() const { return _isLoaded; }

    void Load(std::function<void(bool isLoaded)> onDone) {
        _service._replies.Post([this, life = Life(), onDone = std::move(onDone)] {
            // This test comes before `this` is touched, which may no longer point at a slot.
            if (life.expired()) return;
            const Settings& settings = _service._settings;
            // The settings are read on delivery, so a change made after the request still counts.
            _isLoaded = settings.device.networkReachable && !settings.adverts.failLoads;
            // Comes last, since the callback may destroy the advert and this slot with it.
            onDone(_isLoaded);
        });
    }

    void Show(AdvertCard card, std::function<void()> onOpening) {
        // Showing spends the card: a second Show without another Load does nothing, and raises no
        // event.
        if (!std::exchange(_isLoaded, false)) return;
        // Queued before the presenter has the card, so the opening is posted ahead of the closing.
        _service._replies.Post([life = Life(), onOpening = std::move(onOpening)] {
            if (!life.expired()) onOpening();
        });
        // Wraps the advert's handler so that the closing goes through the queue too. The old
        // handler is captured before the assignment replaces it. The card refers to the service's
        // queue, so the service must outlive a card on show.
        card.onClosed = [&replies = _service._replies, life = Life(), onClosed = card.onClosed](bool watchedToEnd) {
            replies.Post([life, onClosed, watchedToEnd] {
                if (!life.expired()) onClosed(watchedToEnd);
            });
        };
        Presenter* presenter = _service._presenter.Get();
        // With nobody to show it, the card closes at once as not watched: the advert still opens
        // and closes, but earns no reward.
        if (!presenter) return card.onClosed(false);
        presenter->ShowAdvert(std::move(card));
    }

private:
    std::weak_ptr<void> Life() const { return _life; }

    HouseAdverts& _service;
    // The slot is its sole owner, so the weak pointers expire when the slot goes.
    std::shared_ptr<void> _life = std::make_shared<char>();
    bool _isLoaded = false;
};

class HouseAdverts::HouseVideo final : public RewardedVideo {
public:
    explicit HouseVideo(HouseAdverts& service) : _slot(service) {}

    bool IsLoaded() const override { return _slot.IsLoaded(); }

    void Load(const AdvertRequest&, const std::string&) override {
        _slot.Load([this](bool isLoaded) {
            // Success raises no event here; the caller learns of it from IsLoaded.
            if (!isLoaded) Raise(OnFailedToLoad, kNoFill);
        });
    }

    void Show() override {
        const auto onClosed = [this](bool watchedToEnd) {
            // The reward is raised ahead of the closing, and a card left early skips it.
            if (watchedToEnd) Raise(OnRewarded, AdvertReward{"reward", 1});
            Raise(OnClosed);
        };
        _slot.Show({.isRewarded = true, .seconds = kRewardedSeconds, .onClosed = onClosed},
                   [this] { Raise(OnOpening); });
    }

private:
    Slot _slot;
};

class HouseAdverts::HouseInterstitial final : public Interstitial {
public:
    explicit HouseInterstitial(HouseAdverts& service) : _slot(service) {}

    bool IsLoaded() const override { return _slot.IsLoaded(); }

    void Load(const AdvertRequest&) override {
        _slot.Load([this](bool isLoaded) { isLoaded ? Raise(OnLoaded) : Raise(OnFailedToLoad, kNoFill); });
    }

    void Show() override {
        // Having been watched to the end makes no difference here, as there is nothing to earn.
        _slot.Show({.seconds = kInterstitialSeconds, .onClosed = [this](bool) { Raise(OnClosed); }},
                   [this] { Raise(OnOpening); });
    }

private:
    Slot _slot;
};

HouseAdverts::HouseAdverts(const Settings& settings, PresenterSlot& presenter)
    : _settings(settings), _presenter(presenter), _rewardedVideo(std::make_unique<HouseVideo>(*this)) {}

void HouseAdverts::Initialize(std::function<void(const AdapterStates&)> onDone) {
    // There is nothing to start up, so the one adapter is reported ready.
    _replies.Answer(std::move(onDone), AdapterStates{{"House", AdapterState::Ready}});
}

std::unique_ptr<Interstitial> HouseAdverts::CreateInterstitial(const std::string&) {
    return std::make_unique<HouseInterstitial>(*this);
}

}  // namespace qv
