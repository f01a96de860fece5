#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/data/tags.h"
#include "game/board/input_detector.h"

namespace qv {

// The protocol's words for the game's tags.
std::optional<GameSceneTag> SceneNamed(std::string_view name);
std::optional<SkillType> SkillNamed(std::string_view name);
std::optional<Game_QuarnTypeTag> BoardNamed(std::string_view name);
std::optional<InputDirection> DirectionNamed(std::string_view name);

std::string_view NameOf(SkillType skill);
std::string_view NameOf(Game_QuarnTypeTag board);

// The tag's name, or the scene's own where it has no tag.
std::string CurrentSceneName();

}  // namespace qv
