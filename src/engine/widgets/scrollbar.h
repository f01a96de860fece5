#pragma once

#include "engine/widgets/pointer_target.h"

namespace qv {

// An upright track whose handle shows, and drags, a scroll view's position.
class Scrollbar : public PointerTarget {
public:
    // Raised when the player moves the handle.
    Event<float> OnDragged;
    // A child of this object.
    Ref<Object> Handle;

    // 1 at the top, 0 at the bottom.
    float Value() const { return _value; }
    // `visibleShare` is how much of the content is in view, 0 to 1.
    void Show(float value, float visibleShare);

private:
    void OnPress(Vec2 point) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(Vec2 point) override;

    float _value = 1;
    float _handleLength = 0;
    float _grip = 0;  // where the handle is held, from its middle
};

}  // namespace qv
