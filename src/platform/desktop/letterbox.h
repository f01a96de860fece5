#pragma once

#include "platform/screen.h"

namespace qv {

// The one transform between the game's screen and a window of any shape, for drawing and input alike.
class Letterbox {
public:
    // On a dense display the window has more pixels than points.
    Letterbox(glm::ivec2 screen, glm::ivec2 windowPoints, glm::ivec2 windowPixels);

    // Where the screen lies among the window's pixels.
    const PixelRect& Viewport() const { return _viewport; }

    // From window points, counted from the top left, to screen pixels, counted from the bottom left.
    glm::vec2 ToScreen(glm::vec2 point) const;

private:
    glm::vec2 _screen;
    glm::vec2 _windowPoints;
    glm::vec2 _windowPixels;
    PixelRect _viewport;
};

// The largest size of the screen's shape that fits into `room`.
glm::ivec2 FitInside(glm::ivec2 screen, glm::ivec2 room);

}  // namespace qv
