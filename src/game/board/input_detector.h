#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/clock.h"

namespace qv {

enum class InputDirection { Left, Right, Top, Bottom, End };

// A source of directions, which its owner polls once a frame.
class IInputDetector {
public:
    virtual ~IInputDetector() = default;

    // The direction of the gesture that ended in this frame, if one did.
    virtual std::optional<InputDirection> DetectInputDirection() = 0;
    // Whether a press that starts now may begin a gesture.
    virtual void SetInputDown(bool isDown) = 0;
};

// Reads a press and its release. The gesture is timed by the device's clock, whatever the time scale.
class SwipeDetector : public Component, public IInputDetector {
public:
    std::optional<InputDirection> DetectInputDirection() override;
    void SetInputDown(bool isDown) override { _isDown = isDown; }

private:
    enum class State { SwipeNotStarted, SwipeStarted };

    static constexpr std::chrono::seconds maxSwipeDuration{2};
    static constexpr std::chrono::milliseconds minSwipeDuration{0};

    State state = State::SwipeNotStarted;
    Vec2 startPoint{0};
    WallTime timeSwipeStarted;
    bool _isDown = false;
};

class ArrowKeysDetector : public Component, public IInputDetector {
public:
    std::optional<InputDirection> DetectInputDirection() override;
    void SetInputDown(bool) override {}
};

}  // namespace qv
