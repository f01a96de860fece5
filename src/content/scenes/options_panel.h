#pragma once

#include "engine/scene/object.h"

namespace qv {

class Ui_Option;

// Adds the hidden options panel, and its hidden tips list beside it unless the list is given a parent of its own.
Ui_Option& BuildOptionsPanel(Object& parent, Object* tipsParent = nullptr);

}  // namespace qv
