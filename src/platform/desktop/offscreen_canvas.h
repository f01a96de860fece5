#pragma once

#include "platform/desktop/gl_window.h"
#include "platform/screen.h"

#include <filesystem>
#include <vector>

namespace qv {

// A surface to draw on without a display. Its GL context is current while it lives.
class OffscreenCanvas {
public:
    explicit OffscreenCanvas(glm::ivec2 size) : _window(GlWindow::Kind::Offscreen, size), _size(size) {}

    PixelRect Viewport() const { return {0, 0, _size.x, _size.y}; }

    // RGBA, top row first.
    std::vector<std::uint8_t> ReadPixels() const;
    bool SavePng(const std::filesystem::path& file) const;

private:
    GlWindow _window;
    glm::ivec2 _size;
};

}  // namespace qv
