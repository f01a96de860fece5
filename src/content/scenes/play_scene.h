/*
 * Declares the builders that fill a scene with the play or tutorial interface.
 */
#pragma once

namespace qv {

class Object;

void BuildPlayScene(Object& scene);
void BuildTutorialScene(Object& scene);

}  // namespace qv
