#pragma once

#include "engine/widgets/pointer_target.h"

namespace qv {

// A box that a tap ticks or clears.
class Toggle : public PointerTarget {
public:
    // Also raised by SetOn, when the value changes.
    Event<bool> OnValueChanged;
    // Active while the toggle is on.
    Ref<Object> Tick;

    void SetOn(bool isOn);

private:
    void OnCreate() override { ShowTick(); }
    void OnTap() override { SetOn(!_isOn); }
    void ShowTick() const;

    bool _isOn = false;
};

}  // namespace qv
