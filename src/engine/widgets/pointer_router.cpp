/*
 * Turns each frame's raw pointer state into hover, press, drag, tap and wheel calls on widgets.
 * Step drops hidden targets first and then updates the hover, since Press picks its targets from
 * it and Release compares against it. One press can have two receivers: the hovered widget is
 * pressed, while the nearest one at or above it that takes drags is grabbed. Once a drag begins
 * the press is over, so no tap follows.
 */
#include "engine/widgets/pointer_router.h"

#include <utility>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/scene/object.h"

namespace qv {

namespace {

// How far a press may wander and still be a tap, as a share of the screen's height.
constexpr float kTapSlack = 0.01f;

// Starts at the object itself and passes over targets that decline, so the wheel over a button in
// a scroll view reaches the view.
PointerTarget* NearestThat(bool (PointerTarget::*takes)() const, const Object* object) {
    for (; object; object = object->Parent()) {
        if (auto* target = object->Get<PointerTarget>(); target && (target->*takes)()) return target;
    }
    return nullptr;
}

void ForgetIfHidden(Ref<PointerTarget>& target) {
    if (target && !target->IsActive()) target = nullptr;
}

}  // namespace

void PointerRouter::Step() {
    ForgetIfHidden(_hovered);
    ForgetIfHidden(_pressed);
    ForgetIfHidden(_dragged);

    const InputState& input = RawInput();
    const Vec2 point = input.PointerPosition();
    // The search is skipped while the pointer rests. A button change forces it, so that a press
    // and a release act on what is under the pointer now.
    if (point != _lastPoint || input.IsPointerDown() || input.IsPointerUp()) Hover(TargetAt(point));
    _lastPoint = point;

    if (input.IsPointerDown()) {
        Press(point);
    } else if (input.IsPointerHeld() || input.IsPointerUp()) {
        // Also runs on the frame of the release, so the last movement counts before Release
        // decides between a tap and a drag.
        Hold(point);
    }
    if (input.IsPointerUp()) Release();
    if (input.Wheel() != 0) Turn(input.Wheel());
}

void PointerRouter::Hover(PointerTarget* target) {
    if (target == _hovered.Get()) return;
    if (_hovered) _hovered->OnHover(false);
    _hovered = target;
    if (target) target->OnHover(true);
}

void PointerRouter::Press(Vec2 point) {
    _pressPoint = point;
    _isDragging = false;
    _pressed = _hovered && _hovered->IsInteractable() ? _hovered : nullptr;
    _dragged = _hovered ? NearestThat(&PointerTarget::TakesDrags, &_hovered->Self()) : nullptr;
    if (_dragged) _dragged->OnGrab();
    if (_pressed) _pressed->OnPress(point);
}

void PointerRouter::Hold(Vec2 point) {
    if (!_dragged) return;
    if (!_isDragging) {
        // On a screen 1920 pixels high, the drag starts once the pointer is 19.2 pixels from the
        // press point.
        if (glm::distance(point, _pressPoint) < kTapSlack * Screen::Size().y) return;
        _isDragging = true;
        if (_pressed) _pressed->OnRelease();
        _pressed = nullptr;
        // Begins at the press point, not the current one, so the OnDrag below makes up the
        // distance lost to the slack.
        _dragged->OnDragBegin(_pressPoint);
    }
    _dragged->OnDrag(point);
}

void PointerRouter::Release() {
    // Both are emptied before the callbacks, so no handler runs while the router still holds the
    // old press.
    const Ref<PointerTarget> pressed = std::exchange(_pressed, nullptr);
    const Ref<PointerTarget> dragged = std::exchange(_dragged, nullptr);
    if (dragged && _isDragging) dragged->OnDragEnd();
    if (!pressed) return;
    pressed->OnRelease();
    if (pressed == _hovered) pressed->OnTap();
}

void PointerRouter::Turn(float notches) {
    if (PointerTarget* target = NearestThat(&PointerTarget::TakesWheel, ObjectAt(_lastPoint))) target->OnWheel(notches);
}

}  // namespace qv
