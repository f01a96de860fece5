#pragma once

#include <memory>

#include "platform/screen.h"

namespace qv {

// Draws the world. It needs a current GL context all its life; nothing else in the engine needs one.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // Draws the screen into `viewport` of the current framebuffer, and black around it.
    void Draw(const PixelRect& viewport);

    // Of the last frame drawn.
    int DrawCalls() const;

    // How many times smooth pictures are halved before they are drawn. Pixel art is untouched by it.
    static inline int TextureLimit = 0;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace qv
