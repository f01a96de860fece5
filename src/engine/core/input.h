#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "platform/input_event.h"

namespace qv {

// What the player does in this frame. A press and its release never fall into the same frame.
class InputState {
public:
    bool IsPointerDown() const { return _pointer.wentDown; }
    bool IsPointerUp() const { return _pointer.wentUp; }
    bool IsPointerHeld() const { return _pointer.isHeld; }
    Vec2 PointerPosition() const { return _position; }
    float Wheel() const { return _wheel; }
    const std::string& TypedText() const { return _text; }

    bool IsKeyDown(Key key) const { return _keys[static_cast<int>(key)].wentDown; }
    bool IsKeyUp(Key key) const { return _keys[static_cast<int>(key)].wentUp; }
    bool IsKeyHeld(Key key) const { return _keys[static_cast<int>(key)].isHeld; }

    // True for the first caller only, so that one press does one step however many screens watch the key.
    // Call it last in a condition, when the press will certainly be acted on.
    bool TakeKeyDown(Key key);

    // The same for a key that may have gone down in an earlier frame.
    bool TakeKeyHeld(Key key);

private:
    friend class InputQueue;

    struct Switch {
        bool wentDown = false;
        bool wentUp = false;
        bool isHeld = false;
        bool isTaken = false;

        bool Turn(bool isDown);
    };

    void BeginFrame();
    bool Apply(const InputEvent& event);

    Switch _pointer;
    std::array<Switch, static_cast<int>(Key::Count)> _keys;
    Vec2 _position{0};
    float _wheel = 0;
    std::string _text;
};

// The input as the game sees it: nothing at all while something has captured it.
InputState& Input();

// The input as widgets and the captor see it.
InputState& RawInput();

// Hides all input from the game, from the next frame on, for as long as `captor` lives.
void CaptureInput(Life captor);

// The engine's side: spreads the host's events over frames.
class InputQueue {
public:
    static void Reset();
    static void BeginFrame(std::span<const InputEvent> events);
};

}  // namespace qv
