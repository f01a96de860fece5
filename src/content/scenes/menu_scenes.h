/*
 * Declares the builders of the title scene and the main menu.
 */
#pragma once

#include "engine/scene/object.h"

namespace qv {

void BuildIntroScene(Object& scene);
void BuildMainScene(Object& scene);

}  // namespace qv
