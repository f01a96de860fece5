#pragma once

#include "engine/core/math.h"

namespace qv {

// The portrait screen that the game sees, in pixels from the bottom left, whatever the size of the window.
class Screen {
public:
    static int Width() { return _size.x; }
    static int Height() { return _size.y; }
    static Vec2 Size() { return _size; }
    static Rect SafeArea() { return _safeArea; }

    static void Resize(glm::ivec2 size) {
        _size = size;
        _safeArea = {Vec2(0), Vec2(size)};
    }
    static void SetSafeArea(Rect area) { _safeArea = area; }

private:
    static inline glm::ivec2 _size{720, 1280};
    static inline Rect _safeArea;
};

}  // namespace qv
