#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace qv {

// Fades all that a canvas draws at and under its object. A fully transparent group takes no presses.
class CanvasGroup final : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::CanvasGroup;

    CanvasGroup() : Component(kKind) {}

    float Alpha = 1;
    // False lets presses through to whatever is behind the group.
    bool BlocksPresses = true;
};

inline Tween TweenFade(CanvasGroup& group, float to, float seconds) {
    return TweenField(group, group.Alpha, to, seconds);
}

}  // namespace qv
