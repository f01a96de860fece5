/*
 * Makes the camera attached last the main one, and maps world units to pixels at one scale for
 * both axes.
 */
#include "engine/scene/camera.h"

#include "engine/core/screen.h"

namespace qv {

void Camera::OnAttach() {
    _main = this;
    SetPosition({0, 0, -10});
}

Affine Camera::WorldToScreenMatrix() const {
    // On a screen 1080 pixels high, a size of 5 gives 108 pixels per unit.
    const float pixelsPerUnit = Screen::Size().y / (2 * OrthographicSize);
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, Screen::Size() * 0.5f - Vec2(Position()) * pixelsPerUnit};
}

}  // namespace qv
