#pragma once

#include "engine/core/math.h"

namespace qv {

// The shader that draws everything. Its attributes are, in order: position, texel, sharpness, colour.
class SpriteProgram {
public:
    SpriteProgram();
    ~SpriteProgram();
    SpriteProgram(const SpriteProgram&) = delete;
    SpriteProgram& operator=(const SpriteProgram&) = delete;

    void Use(Vec2 screenSize) const;

private:
    unsigned _program;
    int _screenSize;
};

}  // namespace qv
