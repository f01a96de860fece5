#pragma once

#include "engine/scene/component.h"

namespace qv {

// The one orthographic camera. Every scene starts with a new one at (0, 0, -10), which its builder may adjust.
class Camera : public Component {
public:
    static Camera& Main() { return *_main; }

    // Half the height of the view, in world units.
    float OrthographicSize = 5;
    Color BackgroundColor = kBlack;

    Affine WorldToScreenMatrix() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenMatrix().Point(world); }
    Vec3 ScreenToWorld(Vec2 screen) const { return {WorldToScreenMatrix().Inverse().Point(screen), 0}; }

private:
    void OnAttach() override;

    static inline Ref<Camera> _main;
};

}  // namespace qv
