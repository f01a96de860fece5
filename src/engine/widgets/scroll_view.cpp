/*
 * Scrolls by moving Content's anchored y, which is itself the scroll position; no copy of it is
 * kept. A drag sets it directly and records a smoothed velocity, and after the release Coast
 * carries on with that velocity in the late frames, slowing it and pulling back any overrun. The
 * bar is refreshed after that, so drags and wheel turns need not do it themselves. Content must be
 * set and have a parent before the first late frame, while Bar may stay empty.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/scrollbar.h"

namespace qv {

namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kOverrunFriction = 30;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 20;

constexpr float kRestingSpeed = 8;
constexpr float kWheelStep = 100;

// The share that is left after this frame. Shares multiply, so two short frames decay as much as
// one long one; at a rate of 2.5, about 8% is left after a second.
float Decay(float rate) {
    return std::exp(-rate * Time::UnscaledDelta());
}

// How far content that is pulled `overrun` past its end follows the pointer.
float Stretch(float overrun, float viewHeight) {
    constexpr float kGive = 0.55f;
    // In a view 1000 high, a pull of 100 moves the content about 52, and no pull moves it by the
    // full view height.
    return overrun * kGive * viewHeight / (std::abs(overrun) * kGive + std::max(viewHeight, 1.0f));
}

}  // namespace

float ScrollView::Offset() const {
    return Content->AnchoredPosition().y;
}

float ScrollView::ViewHeight() const {
    return Content->Parent()->Size().y;
}

float ScrollView::Range() const {
    return std::max(0.0f, Content->Size().y - ViewHeight());
}

float ScrollView::NormalizedPosition() const {
    // Content that fits its view has no range to divide by, and counts as being at the top.
    return Range() > 0 ? 1 - std::clamp(Offset() / Range(), 0.0f, 1.0f) : 1;
}

void ScrollView::SetNormalizedPosition(float position) {
    StopMovement();
    Content->SetAnchoredY((1 - position) * Range());
    ShowBar();
}

void ScrollView::OnStart() {
    // Showing the bar does not raise OnDragged, so the view and the bar can update each other
    // without a loop.
    if (Bar) Bar->OnDragged.AddListener(this, [this](float value) { SetNormalizedPosition(value); });
    Self().LateFrames().Subscribe(this, [this] {
        if (!_isDragging) Coast();
        ShowBar();
    });
}

void ScrollView::OnDisable() {
    // The router forgets a hidden target without calling OnDragEnd. Left set, the flag would keep
    // Coast from running when the view is shown again.
    _isDragging = false;
    StopMovement();
}

void ScrollView::OnDragBegin(Vec2 point) {
    _isDragging = true;
    // Keeps the content from jumping to the pointer: at y 300 with an offset of 50 the origin is
    // 250, so moving to 340 asks for 90.
    _dragOrigin = ScreenToLocal(Self(), point).y - Offset();
}

void ScrollView::OnDrag(Vec2 point) {
    const float wanted = ScreenToLocal(Self(), point).y - _dragOrigin;
    const float within = std::clamp(wanted, 0.0f, Range());
    const float offset = within + Stretch(wanted - within, ViewHeight());
    if (Time::UnscaledDelta() > 0) {
        // The decay is the weight of the old velocity. At 60 frames a second that is about 0.72,
        // which evens out jerky pointer steps.
        _velocity = glm::mix((offset - Offset()) / Time::UnscaledDelta(), _velocity, Decay(kVelocitySmoothing));
    }
    Content->SetAnchoredY(offset);
}

void ScrollView::OnWheel(float notches) {
    StopMovement();
    Content->SetAnchoredY(std::clamp(Offset() - notches * kWheelStep, 0.0f, Range()));
}

void ScrollView::Coast() {
    const float moved = Offset() + _velocity * Time::UnscaledDelta();
    const float within = std::clamp(moved, 0.0f, Range());
    const float overrun = (moved - within) * Decay(kSpring);
    // Decay alone would only approach the end, so the last half unit is snapped.
    Content->SetAnchoredY(std::abs(overrun) < 0.5f ? within : within + overrun);

    // Beyond an end the fling is braked far harder, so that the spring soon wins over it.
    _velocity *= Decay(overrun == 0 ? kFriction : kOverrunFriction);
    if (std::abs(_velocity) < kRestingSpeed) StopMovement();
}

void ScrollView::ShowBar() const {
    if (Bar) Bar->Show(NormalizedPosition(), Range() > 0 ? ViewHeight() / Content->Size().y : 1);
}

}  // namespace qv
