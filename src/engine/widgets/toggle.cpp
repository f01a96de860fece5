/*
 * Keeps an on or off state, and updates the tick before it tells the listeners of a change.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/object.h"

namespace qv {

void Toggle::SetOn(bool isOn) {
    if (isOn == _isOn) return;
    _isOn = isOn;
    ShowTick();
    OnValueChanged.Invoke(isOn);
}

void Toggle::ShowTick() const {
    if (Tick) Tick->SetActive(_isOn);
}

}  // namespace qv
