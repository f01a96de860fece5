#pragma once

namespace qv {

class Object;
class Ui_Debug;

// It fills its parent, in its own scene or over the game.
Ui_Debug& BuildDebugScreen(Object& parent);

void BuildDebugScene(Object& scene);
void BuildSkillTestScene(Object& scene);
void BuildSlotTestScene(Object& scene);

}  // namespace qv
