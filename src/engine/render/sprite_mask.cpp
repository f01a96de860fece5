/*
 * Traces a mask sprite's sufficiently opaque pixels into rectangles, and keeps the result until a
 * different sprite is set.
 */
#include "engine/render/sprite_mask.h"

#include "engine/assets/sprite.h"
#include "engine/render/coverage.h"

namespace qv {

const std::vector<Rect>& SpriteMask::Shape() {
    constexpr int kSolidAlpha = 128;
    if (_traced == Sprite) return _shape;
    // Recorded before the null check, so a removed sprite also empties the shape just once.
    _traced = Sprite;
    _shape.clear();
    if (!Sprite) return _shape;

    const Rect bounds = Sprite->Bounds();
    for (const Rect& part : Cover(Sprite->ReadBitmap(), {.leastAlpha = kSolidAlpha})) {
        _shape.push_back(PartOf(bounds, part));
    }
    return _shape;
}

}  // namespace qv
