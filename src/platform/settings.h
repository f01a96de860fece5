#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What differs from one deployment to the next; settings.example.toml explains every value.
struct Settings {
    struct ScreenSize {
        static constexpr int kSmallestSide = 320;
        static constexpr int kLargestSide = 4096;

        int width = 720;
        int height = 1280;
    };

    struct DeviceFacts {
        std::string language;
        std::string country;
        std::vector<std::string> installedPackages;
        bool networkReachable = true;
    };

    struct Identity {
        std::string packageName;
        std::string gameId;
    };

    struct Addresses {
        std::string promotionList;
        std::string rewardServer;
        std::string storePage;  // "{0}" stands for a package id
        std::string developerPage;
        std::string consentPageAndroid;
        std::string consentPageIos;
        std::string helpKorean;
        std::string helpEnglish;
        std::string socialPage;
        std::string videoChannel;
    };

    struct Games {
        std::string applicationId;
        std::string profileName;
        bool failSignIn = false;
        std::map<std::string, std::string, std::less<>> ids;

        // The service's identifier of the leaderboard or an achievement: its key, unless `ids` gives another.
        std::string_view IdOf(std::string_view key) const {
            const auto found = ids.find(key);
            return found == ids.end() ? key : found->second;
        }
    };

    struct Adverts {
        std::string rewardedUnit;
        std::string interstitialUnit;
        bool failLoads = false;
    };

    struct Debug {
        bool enabled = false;
        std::string startScreen;  // a scene's name; empty for the ordinary start
    };

    ScreenSize screen;
    DeviceFacts device;
    Identity identity;
    Addresses addresses;
    Games games;
    Adverts adverts;
    Debug debug;
};

}  // namespace qv
