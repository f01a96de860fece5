#pragma once

#include "engine/reactive/reactive.h"

namespace qv {

// Whether an information popup is open. The popup sets it, its screen follows it, and the Back key clears it.
struct Ui_InfoBase {
    Reactive<bool> IsShow;
};

}  // namespace qv
