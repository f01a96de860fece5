#pragma once

#include "engine/scene/component.h"

namespace qv {

// Scales the canvas on its object as far as the reference resolution still fits the screen.
class CanvasScaler : public Component {
public:
    static constexpr Vec2 kDefaultResolution{720, 1280};

    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);

    // Screen pixels to a canvas unit.
    float ScaleFactor() const { return ScaleFactorFor(_referenceResolution); }
    // The same for a canvas of this reference resolution.
    static float ScaleFactorFor(Vec2 referenceResolution);

private:
    void OnAttach() override { FitCanvas(); }
    void FitCanvas() const;

    Vec2 _referenceResolution = kDefaultResolution;
};

}  // namespace qv
