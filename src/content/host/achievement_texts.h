#pragma once

#include <string_view>

namespace qv {

struct AchievementText {
    std::string_view key;
    std::string_view name;
    std::string_view description;
    // Under "Sprites/".
    std::string_view icon;
};

// An unknown key gets a plain medal.
AchievementText TextOfAchievement(std::string_view key);

}  // namespace qv
