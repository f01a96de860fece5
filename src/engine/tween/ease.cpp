/*
 * Bends linear progress into eased motion with one formula for each curve, all of which start at 0
 * and end at 1.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace qv {
namespace {

float InBack(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// One fall and three hops, each hop half as long as the one before.
float OutBounce(float t) {
    // The fall takes 1, the hops 1, 0.5 and 0.25.
    constexpr float kLengthInFalls = 2.75f;
    const float time = t * kLengthInFalls;
    if (time < 1) return time * time;
    // A parabola that meets the floor, at 1, `halfLength` either side of `apex`. The first hop
    // turns back at 0.75.
    const auto hop = [time](float apex, float halfLength) {
        return 1 + (time - apex) * (time - apex) - halfLength * halfLength;
    };
    if (time < 2) return hop(1.5f, 0.5f);
    return time < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float progress) {
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::OutQuad: return progress * (2 - progress);
        case Ease::OutSine: return std::sin(progress * std::numbers::pi_v<float> / 2);
        case Ease::InBack: return InBack(progress);
        // InBack turned about, so that its early dip below 0 becomes a late rise to about 1.1.
        case Ease::OutBack: return 1 - InBack(1 - progress);
        case Ease::OutBounce: return OutBounce(progress);
    }
    return progress;
}

}  // namespace qv
