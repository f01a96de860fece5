#pragma once

#include "engine/widgets/pointer_target.h"

namespace qv {

// The topmost object that takes or blocks a press at this point of the screen, if any.
Object* ObjectAt(Vec2 screenPoint);

// The widget that such a press reaches: the nearest at or above that object.
PointerTarget* TargetAt(Vec2 screenPoint);

// The object's box in screen pixels, whether it is on a canvas or in the world.
Rect ScreenRect(const Object& object);
Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint);

// The engine's side: turns the pointer into the hovers, presses, taps and drags of widgets.
class PointerRouter {
public:
    void Step();

private:
    void Hover(PointerTarget* target);
    void Press(Vec2 point);
    void Hold(Vec2 point);
    void Release();
    void Turn(float notches);

    Ref<PointerTarget> _hovered;
    Ref<PointerTarget> _pressed;
    Ref<PointerTarget> _dragged;
    Vec2 _pressPoint{0};
    Vec2 _lastPoint{0};
    bool _isDragging = false;
};

}  // namespace qv
