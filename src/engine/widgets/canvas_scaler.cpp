/*
 * Turns a reference resolution into a canvas scale, and refits the canvas on the same object when
 * that resolution is set.
 */
#include "engine/widgets/canvas_scaler.h"

#include "engine/core/screen.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"

namespace qv {

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    _referenceResolution = resolution;
    FitCanvas();
}

float CanvasScaler::ScaleFactorFor(Vec2 referenceResolution) {
    // A 1080 by 1920 screen over 720 by 1280 gives 1.5 on both axes. The floor of 1 keeps the
    // division off zero.
    const Vec2 room = Screen::Size() / glm::max(referenceResolution, 1.0f);
    return std::min(room.x, room.y);
}

void CanvasScaler::FitCanvas() const {
    if (auto* canvas = Self().Get<Canvas>()) canvas->Fit();
}

}  // namespace qv
