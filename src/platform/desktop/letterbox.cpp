/*
 * Scales the game's screen evenly into a window, centres it, and maps window points back through
 * that rectangle.
 */
#include "platform/desktop/letterbox.h"

namespace qv {

glm::ivec2 FitInside(glm::ivec2 screen, glm::ivec2 room) {
    const glm::vec2 scale = glm::vec2(room) / glm::vec2(screen);
    // The tighter side sets the scale: 480x800 in 1080x1920 takes 2.25 over 2.4 and gives
    // 1080x1800. The floor of 1 keeps ToScreen's divisor above zero in an empty window.
    return glm::max(glm::ivec2(glm::round(glm::vec2(screen) * glm::min(scale.x, scale.y))), 1);
}

Letterbox::Letterbox(glm::ivec2 screen, glm::ivec2 windowPoints, glm::ivec2 windowPixels)
    : _screen(screen), _windowPoints(glm::max(windowPoints, 1)), _windowPixels(windowPixels) {
    const glm::ivec2 size = FitInside(screen, windowPixels);
    const glm::ivec2 corner = (windowPixels - size) / 2;
    _viewport = {corner.x, corner.y, size.x, size.y};
}

glm::vec2 Letterbox::ToScreen(glm::vec2 point) const {
    // Points in the bars come out below zero or beyond the screen's size; nothing is clamped.
    const glm::vec2 pixel = glm::vec2(point.x, _windowPoints.y - point.y) / _windowPoints * _windowPixels;
    return (pixel - glm::vec2(_viewport.x, _viewport.y)) / glm::vec2(_viewport.width, _viewport.height) * _screen;
}

}  // namespace qv
