#pragma once

#include "engine/render/graphic.h"

namespace qv {

enum class CanvasSpace {
    // Over the whole world. World positions under it are screen pixels.
    Screen,
    // Ten units high around its object's position, sorted among the sprites, and moved and zoomed by the camera.
    World,
};

// Gives its object a box as large as the screen, and draws all that is under it in tree order.
// Inside another canvas it only fills its parent, and is drawn in its turn like any other object.
class Canvas final : public Graphic {
public:
    static constexpr ComponentKind kKind = ComponentKind::Canvas;

    explicit Canvas(CanvasSpace space = CanvasSpace::Screen, int sortingOrder = 0);

    // Screen pixels to a canvas unit, before any zoom.
    float ScaleFactor() const;
    // From the world positions of the objects under it.
    Affine ToScreen() const;

    // Follows the screen and the scaler; the canvas does so by itself whenever either changes.
    void Fit();

    void Draw(Painter& painter) override;
    bool DrawsSubtree() const override { return true; }
    bool IsOverlay() const override { return _space == CanvasSpace::Screen; }

    // The outermost canvas on or above the object, if any.
    static Canvas* Of(const Object& object);

private:
    void OnAttach() override { Fit(); }
    void OnCreate() override;
    void OnEnable() override { Fit(); }

    CanvasSpace _space;
    Vec2 _fittedScreen{0};
};

}  // namespace qv
