#pragma once

#include "engine/scene/component.h"

namespace qv {

// Marks the panel that asks whether to quit. Its screen works the buttons.
class Ui_QuitPanel : public Component {};

}  // namespace qv
