/*
 * Turns pointer and key state into board directions, one poll at a time. A swipe starts in a poll
 * that finds the pointer down while SetInputDown allows it, and gives a direction on release if
 * its time and length are within limits. Arrow keys report on release, without such limits.
 */
#include "game/board/input_detector.h"

#include "engine/core/input.h"
#include "foundation/data/globals.h"
#include "platform/device.h"

namespace qv {
namespace {

// An exact diagonal is Right on the right side; on the left it is Top going up and Left going down.
InputDirection DirectionOf(Vec2 drag) {
    if (drag.x >= glm::abs(drag.y)) return InputDirection::Right;
    if (drag.y >= glm::abs(drag.x)) return InputDirection::Top;
    // Both tests above have failed here: (-3, 2) is Left because 3 >= 2, and (1, -4) is Bottom
    // because -1 < 4.
    return -drag.x >= glm::abs(drag.y) ? InputDirection::Left : InputDirection::Bottom;
}

}  // namespace

std::optional<InputDirection> SwipeDetector::DetectInputDirection() {
    if (state == State::SwipeNotStarted && _isDown && Input().IsPointerDown()) {
        state = State::SwipeStarted;
        timeSwipeStarted = Device().clock.Now();
        startPoint = Input().PointerPosition();
    }
    if (state != State::SwipeStarted || !Input().IsPointerUp()) return std::nullopt;

    // Going back to idle before the checks lets a rejected swipe be followed by a new one.
    state = State::SwipeNotStarted;
    const auto elapsed = Device().clock.Now() - timeSwipeStarted;
    const Vec2 drag = Input().PointerPosition() - startPoint;
    if (elapsed > maxSwipeDuration || elapsed < minSwipeDuration) return std::nullopt;
    if (glm::length(drag) < Globals.SwipeSensitive) return std::nullopt;
    return DirectionOf(drag);
}

std::optional<InputDirection> ArrowKeysDetector::DetectInputDirection() {
    if (Input().IsKeyUp(Key::Up)) return InputDirection::Top;
    if (Input().IsKeyUp(Key::Down)) return InputDirection::Bottom;
    if (Input().IsKeyUp(Key::Right)) return InputDirection::Right;
    if (Input().IsKeyUp(Key::Left)) return InputDirection::Left;
    return std::nullopt;
}

}  // namespace qv
