/*
 * Translates between the game's tags and their words, one table for each kind of tag. A word's
 * place in its table is the tag's number, so the tables must keep the order of the enums. Words
 * must match exactly, case included, and an unknown one gives nothing.
 */
#include "playtest/names.h"

#include <algorithm>
#include <span>

#include "engine/scene/scenes.h"

namespace qv {
namespace {

// Counted from 0, as the scene index is: "Main" is 5.
constexpr std::string_view kScenes[] = {"Splash", "Agree", "Gdpr",     "MoreGame", "Intro",       "Main",  "Fighter",
                                        "Skill",  "Shop",  "Tutorial", "Play",     "LeaderBoard", "Debug", "SkillTest"};
// Autoplay looks for skill buttons under these same words, so a new spelling here would keep it
// from finding them.
constexpr auto kSkills =
    TableOf<SkillType, std::string_view>({"HorizontalLaser", "VerticalLaser", "GuidMissile", "Frozen", "EMP", "Nuclear",
                                          "Timer", "Lightning", "BlockDestroy"});
constexpr auto kBoards = TableOf<Game_QuarnTypeTag, std::string_view>({"4x4", "5x5", "6x6"});
constexpr auto kDirections = TableOf<InputDirection, std::string_view>({"left", "right", "up", "down"});

template <class Tag>
std::optional<Tag> Named(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    // The offset becomes the tag: "up" is found at 2 and gives the direction numbered 2.
    return found == names.end() ? std::nullopt : std::optional(static_cast<Tag>(found - names.begin()));
}

}  // namespace

std::optional<GameSceneTag> SceneNamed(std::string_view name) {
    return Named<GameSceneTag>(kScenes, name);
}

std::optional<SkillType> SkillNamed(std::string_view name) {
    return Named<SkillType>(kSkills, name);
}

std::optional<Game_QuarnTypeTag> BoardNamed(std::string_view name) {
    return Named<Game_QuarnTypeTag>(kBoards, name);
}

std::optional<InputDirection> DirectionNamed(std::string_view name) {
    return Named<InputDirection>(kDirections, name);
}

// The tag indexes the table directly, so it must be a real skill and not a count or a cast from
// outside the range.
std::string_view NameOf(SkillType skill) {
    return kSkills[Index(skill)];
}

std::string_view NameOf(Game_QuarnTypeTag board) {
    return kBoards[Index(board)];
}

std::string CurrentSceneName() {
    const int index = Scenes::CurrentIndex();
    // Indexes 0 to 13 have a word here; a negative or higher one falls back on the scene.
    return index >= 0 && index < std::ssize(kScenes) ? std::string(kScenes[index]) : Scenes::CurrentName();
}

}  // namespace qv
