#pragma once

namespace qv {

enum class Ease { Linear, OutQuad, OutSine, InBack, OutBack, OutBounce };

// Maps progress 0 to 1 onto the eased fraction, which the back eases take beyond that range.
float Eased(Ease ease, float progress);

}  // namespace qv
