#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace qv {
class CanvasScaler;
}  // namespace qv

namespace qv::QZ {

// Stretches a canvas's reference resolution along the screen's longer side, so that the layout keeps its scale.
class UISafearea : public Component {
public:
    explicit UISafearea(Ref<CanvasScaler> scaler = {}) : _canvasScaler(scaler) {}

    // Found in the scene when not set.
    Ref<CanvasScaler> _canvasScaler;
    // Inset by the margin, and outset by it.
    Ref<Object> _panel;
    std::vector<Ref<Object>> _bg;

    static std::string getScreenScale() { return "1.0|1.0"; }
    static Vec2 getScreenScaleVector();
    static Vec2 screenScale();
    static void screenScale(Vec2 scale) { _screenScale = scale; }

    Vec2 scaledResolution() const;
    Vec2 shiftValue() const;
    void setScaleCanvas();

private:
    void OnCreate() override;

    static inline Vec2 _defaultResolution{0};
    static inline Vec2 _scaledResolution{0};
    static inline Vec2 _shiftValue{-1};
    static inline Vec2 _lastResolution{0};
    static inline Vec2 _screenScale{0};
    // Of this canvas: the shared size may already have been noted by another.
    Vec2 _adaptedTo{0};
};

}  // namespace qv::QZ
