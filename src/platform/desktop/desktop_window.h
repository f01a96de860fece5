#pragma once

#include "platform/desktop/gl_window.h"
#include "platform/desktop/letterbox.h"
#include "platform/input_event.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

union SDL_Event;

namespace qv {

// The resizable window that shows the game's screen and takes the player's input.
class DesktopWindow final : public DeviceScreen {
public:
    explicit DesktopWindow(glm::ivec2 screenSize);

    glm::ivec2 Size() const override { return _screenSize; }
    void KeepAwake(bool awake) override;

    void SetIcon(const std::filesystem::path& png);
    std::vector<InputEvent> TakeEvents();
    bool IsClosed() const { return _isClosed; }
    bool IsMinimised() const;

    // Blacks out the bars, and answers where the screen is to be drawn.
    PixelRect BeginFrame();
    void Present();

    // The least time from one frame's start to the next.
    std::chrono::duration<double> FramePeriod() const;

private:
    Letterbox CurrentLetterbox() const;
    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslatePointer(const SDL_Event& event) const;
    std::optional<InputEvent> ChangeFocus(bool hasFocus);

    glm::ivec2 _screenSize;
    GlWindow _window;
    bool _hasVsync;
    bool _isInBackground = false;
    bool _isClosed = false;
};

}  // namespace qv
