#pragma once

#include "engine/scene/object.h"

namespace qv {

class Ui_GameTip;
class Ui_Option;

// Adds the hidden options panel and, beside and above it, its hidden tips list (`TipUi`).
Ui_Option& BuildOptionsPanel(Object& parent);

Ui_GameTip& BuildTipsList(Object& parent);

}  // namespace qv
