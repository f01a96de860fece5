/*
 * Spreads the host's events over frames and answers what is pressed, held or typed.
 * InputQueue::BeginFrame settles the capture, clears the last frame's edges and applies waiting
 * events in order until one does not fit. That one and those behind it wait for the next frame.
 * While captured, Input() gives a state to which no event is applied.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qv {
namespace {

InputState rawState;
InputState mutedState;
std::vector<InputEvent> waiting;
std::vector<Life> captors;
bool isCaptured = false;

}  // namespace

bool InputState::TakeKeyDown(Key key) {
    return IsKeyDown(key) && TakeKeyHeld(key);
}

bool InputState::TakeKeyHeld(Key key) {
    return IsKeyHeld(key) && !std::exchange(_keys[static_cast<int>(key)].isTaken, true);
}

// False when the switch has already turned in this frame.
bool InputState::Switch::Turn(bool isDown) {
    if (wentDown || wentUp) return false;
    wentDown = isDown;
    // A release with no press before it, as after a reset, sets no edge.
    wentUp = !isDown && isHeld;
    isHeld = isDown;
    // A new turn makes the key free to be taken again.
    isTaken = false;
    return true;
}

void InputState::BeginFrame() {
    _pointer.wentDown = _pointer.wentUp = false;
    for (Switch& key : _keys) key.wentDown = key.wentUp = false;
    _wheel = 0;
    _text.clear();
}

// False when the event has to wait for the next frame.
bool InputState::Apply(const InputEvent& event) {
    using enum InputEvent::Kind;
    switch (event.kind) {
        case PointerDown:
        case PointerUp:
            if (!_pointer.Turn(event.kind == PointerDown)) return false;
            _position = event.position;
            return true;
        case PointerMove:
        case Wheel:
            // A move behind a press waits, so the position stays where the press happened.
            if (_pointer.wentDown || _pointer.wentUp) return false;
            _position = event.position;
            _wheel += event.wheel;
            return true;
        case KeyDown:
        case KeyUp: return _keys[static_cast<int>(event.key)].Turn(event.kind == KeyDown);
        case Text: _text += event.text; return true;
        default: return true;
    }
}

InputState& Input() {
    return isCaptured ? mutedState : rawState;
}

InputState& RawInput() {
    return rawState;
}

void CaptureInput(Life captor) {
    captors.push_back(captor);
}

void InputQueue::Reset() {
    rawState = {};
    waiting.clear();
    captors.clear();
    isCaptured = false;
}

void InputQueue::BeginFrame(std::span<const InputEvent> events) {
    std::erase_if(captors, [](Life captor) { return !captor.IsAlive(); });
    // Settled once a frame, so a capture made midway cannot hide half of the frame's input.
    isCaptured = !captors.empty();

    rawState.BeginFrame();
    waiting.insert(waiting.end(), events.begin(), events.end());
    // Down, up and down of one key in one call take three frames, one event in each.
    auto next = waiting.begin();
    while (next != waiting.end() && rawState.Apply(*next)) ++next;
    waiting.erase(waiting.begin(), next);
}

}  // namespace qv
