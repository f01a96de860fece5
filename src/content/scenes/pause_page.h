#pragma once

#include "content/scenes/ui_root.h"

namespace qv {

class Ui_Setting;

// Adds the hidden pause page and, beside it, the screens that it opens, and gives the root its debug panel.
// Call it after the play display is built, so that they lie on top.
Ui_Setting& BuildPausePage(const UiRoot& root);

}  // namespace qv
