#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace qv {

class Painter;
struct Paint;

// The base of everything that is drawn. Outside canvases, graphics are drawn by sorting order, then from far to near,
// then in tree order.
class Graphic : public Component {
public:
    Graphic() : Component(ComponentKind::Graphic) {}

    Color Tint = kWhite;
    // Null draws as the default material does.
    MaterialPtr Material;
    // The colour of this graphic's own material: it multiplies the result, apart from `Tint`.
    Color MaterialTint = kWhite;
    int SortingOrder = 0;
    bool IsVisible = true;

    void SetAlpha(float alpha) { Tint.a = alpha; }

    // The painter's matrix leads from the object's own space to screen pixels.
    virtual void Draw(Painter& painter) = 0;

    // True of a canvas: it is sorted as one item, and the renderer leaves all else on and under its object to it.
    virtual bool DrawsSubtree() const { return false; }
    // Overlays are drawn over all else: canvases on the screen, and what is sorted high enough to lie among them.
    static constexpr int kOverlayOrder = 100;
    virtual bool IsOverlay() const { return SortingOrder >= kOverlayOrder; }

protected:
    explicit Graphic(ComponentKind kind) : Component(kind) {}

    Paint OwnPaint() const;
};

// Null for what is not a graphic.
inline Graphic* AsGraphic(Component* component) {
    const ComponentKind kind = component->Kind();
    const bool isGraphic = kind == ComponentKind::Graphic || kind == ComponentKind::Canvas;
    return isGraphic ? static_cast<Graphic*>(component) : nullptr;
}

// A graphic that shows one sprite, which an animator can change.
class SpriteGraphic : public Graphic {
public:
    SpritePtr Sprite;
};

// The graphic is the target of both. A fade writes only the alpha.
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFade(Graphic& graphic, float to, float seconds);

}  // namespace qv
