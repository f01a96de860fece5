/*
 * Declares the builders of the SDK's scenes, which each fill the given scene.
 */
#pragma once

#include "engine/scene/object.h"

namespace qv {

void BuildSplashScene(Object& scene);
void BuildAgreeScene(Object& scene);
void BuildGdprScene(Object& scene);
void BuildMoreGamesScene(Object& scene);
void BuildSampleScene(Object& scene);

}  // namespace qv
