/*
 * Places the handle from a value and a visible share, and turns presses and drags on the track
 * back into a value. Show sets the handle length that both directions use, so it has to run before
 * a press is handled.
 */
#include "engine/widgets/scrollbar.h"

#include "engine/scene/object.h"
#include "engine/widgets/pointer_router.h"

namespace qv {

void Scrollbar::Show(float value, float visibleShare) {
    constexpr float kShortestHandle = 64;
    _value = std::clamp(value, 0.0f, 1.0f);
    if (!Handle) return;

    const float track = Self().Size().y;
    // The track's length is applied last, so a track shorter than the minimum is filled and not
    // overrun.
    _handleLength = std::min(track, std::max(kShortestHandle, track * visibleShare));
    Handle->SetSize({Handle->Size().x, _handleLength});
    // On a track of 500 with a handle of 100, value 1 gives 200 and value 0 gives -200.
    Handle->SetAnchoredY((_value - 0.5f) * (track - _handleLength));
    Handle->SetActive(visibleShare < 1);
}

void Scrollbar::OnPress(Vec2 point) {
    if (!Handle) return;
    const float fromHandle = ScreenToLocal(Self(), point).y - Handle->LocalPosition().y;
    // A press beside the handle grips its middle, so the handle jumps to the pointer; a press on
    // it moves nothing.
    _grip = std::abs(fromHandle) <= _handleLength / 2 ? fromHandle : 0;
    OnDrag(point);
}

void Scrollbar::OnDrag(Vec2 point) {
    const Rect track = Self().LocalRect();
    const float travel = track.Size().y - _handleLength;
    if (travel <= 0) return;
    const float middle = ScreenToLocal(Self(), point).y - _grip;
    _value = std::clamp((middle - track.Center().y) / travel + 0.5f, 0.0f, 1.0f);
    OnDragged.Invoke(_value);
}

}  // namespace qv
