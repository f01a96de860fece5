#pragma once

#include "engine/scene/component.h"

namespace qv {

// What is under this object is drawn, and can be pressed, only inside the object's upright box.
class ClipMask final : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::ClipMask;

    ClipMask() : Component(kKind) {}
};

}  // namespace qv
