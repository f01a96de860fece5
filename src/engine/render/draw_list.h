#pragma once

#include <vector>

#include "engine/core/math.h"

namespace qv {

class Graphic;
class Object;
class Painter;

// The world's graphics and masks in drawing order. It is kept between frames for its storage.
class DrawList {
public:
    void Draw(Painter& painter);

private:
    struct Item {
        bool isOverlay;
        int sortingOrder;
        float depth;
        std::size_t treeOrder;
        Graphic* graphic;
        Affine toScreen;
    };

    void Gather(const Object& object, const Affine& parentToScreen, float parentDepth);

    std::vector<Item> _items;
    std::vector<Rect> _masks;
};

}  // namespace qv
