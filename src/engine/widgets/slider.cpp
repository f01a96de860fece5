/*
 * Maps a pointer position along the track to a value from 0 to MaxValue. Changes go through
 * SetValue, which moves the handle before it tells the listeners and ignores a value that is
 * already set.
 */
#include "engine/widgets/slider.h"

#include "engine/scene/object.h"
#include "engine/widgets/pointer_router.h"

namespace qv {

void Slider::SetValue(float value) {
    value = std::clamp(WholeNumbers ? std::round(value) : value, 0.0f, MaxValue);
    if (value == _value) return;
    _value = value;
    PlaceHandle();
    OnValueChanged.Invoke(value);
}

void Slider::OnPress(Vec2 point) {
    // A switch waits for the tap; setting it here as well would let the tap flip it straight back.
    if (!IsSwitch()) OnDrag(point);
}

void Slider::OnTap() {
    if (IsSwitch()) SetValue(1 - _value);
}

void Slider::OnDrag(Vec2 point) {
    const Object& track = Handle ? *Handle->Parent() : Self();
    const Rect span = track.LocalRect();
    // On a track 200 wide with a MaxValue of 10, a pointer 50 from the left edge gives 2.5.
    if (span.Size().x > 0) SetValue((ScreenToLocal(track, point).x - span.min.x) / span.Size().x * MaxValue);
}

void Slider::PlaceHandle() const {
    if (Handle && MaxValue > 0) Handle->SetAnchor({_value / MaxValue, 0.5f});
}

}  // namespace qv
