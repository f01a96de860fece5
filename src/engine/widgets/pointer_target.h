#pragma once

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace qv {

// A widget that takes the presses on its object's box and on whatever blocks presses under it.
// Points are in screen pixels.
class PointerTarget : public Component {
public:
    // Whether a press would do anything. A target that is not interactable still covers what is behind it.
    virtual bool IsInteractable() const { return true; }

protected:
    friend class PointerRouter;

    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnPress(Vec2 /*point*/) {}
    // The press has ended, or has turned into a drag of something else.
    virtual void OnRelease() {}
    // After OnRelease, when the pointer came up on this target and dragged nothing.
    virtual void OnTap() {}

    // Drags and the wheel go to the nearest target, from the one pressed upwards, that takes them.
    virtual bool TakesDrags() const { return false; }
    // A press on this target or on one under it.
    virtual void OnGrab() {}
    virtual void OnDragBegin(Vec2 /*point*/) {}
    // Every frame of the drag.
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnDragEnd() {}
    virtual bool TakesWheel() const { return false; }
    virtual void OnWheel(float /*notches*/) {}
};

// Reports the pointer going down on its object.
class PointerDownTrigger : public PointerTarget {
public:
    Event<> OnPointerDown;

private:
    void OnPress(Vec2) override { OnPointerDown.Invoke(); }
};

}  // namespace qv
