#pragma once

#include "engine/widgets/pointer_target.h"

namespace qv {

// A handle that is dragged from left (0) to right. With whole numbers up to 1 it is a switch, which a tap flips.
class Slider : public PointerTarget {
public:
    // Also raised by SetValue, when the value changes.
    Event<float> OnValueChanged;
    // Travels the width of its parent.
    Ref<Object> Handle;
    float MaxValue = 1;
    bool WholeNumbers = false;

    float Value() const { return _value; }
    void SetValue(float value);

private:
    void OnCreate() override { PlaceHandle(); }
    void OnPress(Vec2 point) override;
    void OnTap() override;
    bool TakesDrags() const override { return true; }
    void OnDrag(Vec2 point) override;

    bool IsSwitch() const { return WholeNumbers && MaxValue == 1; }
    void PlaceHandle() const;

    float _value = 0;
};

}  // namespace qv
