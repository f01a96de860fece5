#pragma once

#include <map>

#include "engine/assets/clip.h"
#include "engine/assets/material.h"
#include "engine/assets/sprite.h"

namespace qv {

using SpriteIndex = std::map<std::string, SpriteLayout, std::less<>>;

// Readers of the store's JSON files. Each throws a std::exception that names the fault.
SpriteIndex ParseSpriteIndex(std::string_view text);
Clip ParseClip(std::string_view text);
Material ParseMaterial(std::string_view text);

}  // namespace qv
