#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::QZ {

// Who reads the list, which decides on its keys and on the games that stay in it.
struct PromotionAudience {
    bool isIos = false;
    bool isLandscape = false;
    std::string package;
    std::string country;
};

// Image addresses are without their extension.
struct PromotionList {
    struct Game {
        std::string package;
        std::string icon;
    };

    std::optional<int> viewRate;
    std::array<std::string, 6> decorations;
    std::vector<Game> games;
};

// The most games taken from a list, four screens' worth: the screen draws its twelve from them, and each is a download.
constexpr std::size_t kMostGames = 48;

// Nothing when the document is malformed, lacks a decoration or denies this application.
std::optional<PromotionList> ReadPromotionList(std::string_view document, const PromotionAudience& audience);

}  // namespace qv::QZ
