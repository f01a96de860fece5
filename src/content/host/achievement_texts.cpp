/*
 * Holds the names, descriptions and icons under which achievements are shown, in a table that
 * TextOfAchievement searches by key. The static_assert compares the table's keys with
 * kAchievementSteps while compiling, so a missing, extra, misspelled or misplaced key stops the
 * build. A new achievement therefore needs a row here and one in the catalogue, at the same
 * position. Only the keys are compared: a count that a description quotes, such as 5,000 enemies,
 * is not covered by the check.
 */
#include "content/host/achievement_texts.h"

#include <algorithm>

#include "platform/embedded/achievement_book.h"

namespace qv {
namespace {

// clang-format off
constexpr AchievementText kTexts[] = {
    {"achievement",           "Wings Earned",     "Finish the tutorial.",                    "Ui/Icon/book"},
    {"achievement_stage_10",  "Outer Patrol",     "Get past stage 10.",                      "Ui/Icon/medal"},
    {"achievement_stage_30",  "Deep Patrol",      "Get past stage 30.",                      "Ui/Icon/medal"},
    {"achievement_stage_60",  "Swarm Breaker",    "Get past stage 60.",                      "Ui/Icon/medal"},
    {"achievement_stage_100", "Centurion",        "Get past stage 100.",                     "Ui/Icon/trophy"},
    {"achievement_stage_150", "Shield of Quarn",  "Get past stage 150.",                     "Ui/Icon/trophy"},
    {"achievement_fever",     "Running Hot",      "Start a fever.",                          "Ui/Icon/star"},
    {"achievement_13",        "Chain Reaction",   "Reach a combo of four.",                  "Ui/Icon/star"},
    {"achievement_21",        "Critical Mass",    "Merge the largest block there is.",       "Object/Block/block_ufo"},
    {"achievement_17",        "Full Magazine",    "Hold 1,000 rounds at once.",              "Ui/Play/ui_bulletx10000"},
    {"achievement_2",         "Specialist",       "Destroy an enemy with an ability.",       "Object/Enemy/enemy_2_red_0"},
    {"achievement_18",        "Cold Shoulder",    "Get frozen by an ice shot.",              "Ui/Skill/icon_skill_04"},
    {"achievement__ufo",      "Close Encounter",  "Touch the UFO.",                          "Ui/Play/ufo"},
    {"achievement_ufo",       "High Roller",      "Win 100 skills from the slot machine.",   "Ui/Play/ufo"},
    {"achievement_15",        "Hoarder",          "Hold ten charges of one skill.",          "Ui/Skill/icon_skill_03"},
    {"achievement_5",         "Quick Study",      "Level up a skill.",                       "Ui/Skill/icon_skill_08"},
    {"achievement_6",         "Tuned Up",         "Level up a fighter.",                     "Object/Player/player_01"},
    {"achievement_7",         "Masterwork",       "Max out your skills and your fleet.",     "Object/Player/player_03"},
    {"achievement_16",        "Millionaire",      "Hold 1,000,000 coins.",                   "Ui/Icon/coin_pile"},
    {"achievement_3",         "Ace",              "Destroy 5,000 enemies.",                  "Ui/Skill/icon_skill_01"},
    {"achievement_4",         "Ace of Aces",      "Destroy 10,000 enemies.",                 "Ui/Skill/icon_skill_06"},
    {"achievement_8",         "First Brood",      "Destroy 5,000 of this kind.",             "Object/Enemy/enemy_1_white_0"},
    {"achievement_12",        "Second Brood",     "Destroy 5,000 of this kind.",             "Object/Enemy/enemy_2_white_0"},
    {"achievement_11",        "Third Brood",      "Destroy 5,000 of this kind.",             "Object/Enemy/enemy_3_white_0"},
    {"achievement_9",         "Fourth Brood",     "Destroy 5,000 of this kind.",             "Object/Enemy/enemy_4_white_0"},
    {"achievement_10",        "Fifth Brood",      "Destroy 5,000 of this kind.",             "Object/Enemy/enemy_5_white_0"},
    {"achievement_19",        "Another Day",      "Give up a run.",                          "Ui/Icon/exit"},
    {"achievement_20",        "Frequent Flyer",   "Give up 100 runs.",                       "Ui/Icon/exit"},
    {"achievement_100",       "Veteran",          "Play for 100 hours.",                     "Ui/Icon/globe"},
};
// clang-format on
static_assert(std::ranges::equal(kTexts, kAchievementSteps, {}, &AchievementText::key,
                                 &std::pair<std::string_view, int>::first),
              "one text for each achievement of the catalogue, in its order");

}  // namespace

// Walks the table from the top and compares whole keys, so "achievement" finds only the first row
// and not those whose keys merely begin that way. The number in a key is not a position:
// "achievement_16" is the nineteenth row. One underscore sets "achievement__ufo", for touching the
// UFO, apart from "achievement_ufo", for the slot machine.
AchievementText TextOfAchievement(std::string_view key) {
    for (const AchievementText& text : kTexts) {
        if (text.key == key) return text;
    }
    // The key itself serves as the name, and the description stays empty. Both key and name then
    // point into the caller's characters, so the caller must keep that string alive as long as the
    // result. A text found in the table points at literals and has no such limit.
    return {key, key, "", "Ui/Icon/medal"};
}

}  // namespace qv
