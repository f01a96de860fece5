#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace qv {

enum class AdapterState { NotReady, Ready };

// A request with no targeting and no extras.
struct AdvertRequest {};

struct AdvertReward {
    std::string type;
    int amount = 0;
};

class RewardedVideo {
public:
    std::function<void()> OnOpening;
    std::function<void()> OnClosed;
    std::function<void(const AdvertReward&)> OnRewarded;
    std::function<void(const std::optional<std::string>& message)> OnFailedToLoad;

    virtual ~RewardedVideo() = default;

    virtual bool IsLoaded() const = 0;
    virtual void Load(const AdvertRequest& request, const std::string& unit) = 0;
    virtual void Show() = 0;
};

// Good for one showing. It may be destroyed at any time, also inside one of its callbacks.
class Interstitial {
public:
    std::function<void()> OnLoaded;
    std::function<void()> OnOpening;
    std::function<void()> OnClosed;
    std::function<void(const std::string& message)> OnFailedToLoad;

    virtual ~Interstitial() = default;

    virtual bool IsLoaded() const = 0;
    virtual void Load(const AdvertRequest& request) = 0;
    virtual void Show() = 0;
};

// An advertising network. Every callback comes from a later poll, on the main thread.
class AdvertService {
public:
    using AdapterStates = std::map<std::string, AdapterState>;

    virtual ~AdvertService() = default;

    virtual void Initialize(std::function<void(const AdapterStates&)> onDone) = 0;
    virtual RewardedVideo& SharedRewardedVideo() = 0;
    virtual std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unit) = 0;
    virtual void Poll() = 0;
};

}  // namespace qv
