#pragma once

#include "engine/render/graphic.h"

namespace qv {

// Fades the graphic's material tint on unscaled time, in place of its last cross-fade; at once for 0 seconds.
// Its own tint, and the tweens of that, are left alone.
void CrossFadeColor(Graphic& graphic, Color to, float seconds);

}  // namespace qv
