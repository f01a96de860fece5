/*
 * Turns SDL's events into the game's own. TakeEvents empties SDL's queue and keeps the order;
 * Translate sorts by type and hands keys, focus and pointer to their helpers, and an empty answer
 * drops the event. Closing the window gives no event but sets _isClosed, and _isInBackground makes
 * Background and Foreground come strictly in turn.
 */
#include "platform/desktop/desktop_window.h"

#include <SDL.h>

#include <utility>

namespace qv {
namespace {

using Kind = InputEvent::Kind;

std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = ToKey(event.keysym.sym);
    // Repeats count only for Backspace, so holding it goes on erasing while a held arrow is
    // pressed once.
    if (!key || (event.repeat && key != Key::Backspace)) return std::nullopt;
    return InputEvent{.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = *key};
}

}  // namespace

std::vector<InputEvent> DesktopWindow::TakeEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = Translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

std::optional<InputEvent> DesktopWindow::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _isClosed = true; return std::nullopt;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        // Typed characters come apart from key presses, with the keyboard layout already applied.
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return ChangeFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return ChangeFocus(false);
            return std::nullopt;
        default: return TranslatePointer(event);
    }
}

// SDL reports the first finger of a touch screen as the mouse.
std::optional<InputEvent> DesktopWindow::TranslatePointer(const SDL_Event& event) const {
    // The half aims at the middle of the point, so (10, 20) becomes (10.5, 20.5) before the
    // letterbox maps it.
    const auto at = [this](int x, int y) { return CurrentLetterbox().ToScreen(glm::vec2(x, y) + 0.5f); };
    switch (event.type) {
        case SDL_MOUSEMOTION: return InputEvent{Kind::PointerMove, at(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            // preciseY keeps the fractions of a notch that smooth wheels and touchpads send.
            return InputEvent{Kind::Wheel, at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                              at(event.button.x, event.button.y)};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> DesktopWindow::ChangeFocus(bool hasFocus) {
    // exchange stores the new state and answers the old, so a repeat gives nothing. The flag
    // starts false: a first focus gained is dropped, a loss gives Background, and a second loss
    // nothing.
    if (std::exchange(_isInBackground, !hasFocus) == !hasFocus) return std::nullopt;
    return InputEvent{hasFocus ? Kind::Foreground : Kind::Background};
}

}  // namespace qv
