#pragma once

namespace qv {

// How long a screen, the board or the field takes to appear or to go.
constexpr float kFadeSeconds = 0.5f;

}  // namespace qv
