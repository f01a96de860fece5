/*
 * Hands a graphic's colours and material to the painter, and starts tweens that write its tint in
 * place.
 */
#include "engine/render/graphic.h"

#include "engine/render/painter.h"

namespace qv {

// The paint borrows the material by raw pointer, so it is meant for immediate use.
Paint Graphic::OwnPaint() const {
    return {Tint, Material.get(), MaterialTint};
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    return TweenField(graphic, graphic.Tint, to, seconds);
}

Tween TweenFade(Graphic& graphic, float to, float seconds) {
    return TweenField(graphic, graphic.Tint.a, to, seconds);
}

}  // namespace qv
