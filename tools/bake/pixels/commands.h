#pragma once

#include "bake/pixels/library.h"
#include "bake/pixels/painter.h"

namespace qv::bake {

/// Runs the steps of a recipe in order.
Sprite Draw(const Recipe& recipe, Library& library);

/// The commands that change only the picture; null for any other name.
Painter::Function FindPictureCommand(const std::string& name);

}  // namespace qv::bake
