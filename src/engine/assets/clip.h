/*
 * Holds an animation's frames and rate, from which its length follows: 6 frames at 12 last half a
 * second.
 */
#pragma once

#include "engine/assets/assets.h"

namespace qv {

// A flip-book animation.
struct Clip {
    std::string path;
    std::vector<SpritePtr> frames;
    float fps = 12;
    bool loops = false;

    float Seconds() const { return static_cast<float>(frames.size()) / fps; }
};

}  // namespace qv
