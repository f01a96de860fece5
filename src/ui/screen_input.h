#pragma once

#include "engine/reactive/subscription.h"

namespace qv {

class Button;
class Component;

// Screens take neither clicks nor the Back key while the scene is changing.
void OnClickInScene(Button& button, Owner owner, Action action);
// Only while the screen is shown, and `isTaken` (if given) holds.
void OnBackKeyInScene(const Component& screen, Action action, Condition isTaken = {});

}  // namespace qv
