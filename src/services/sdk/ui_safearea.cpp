/*
 * Fits a canvas to the screen's shape: the reference resolution is stretched along one axis, and a
 * margin is taken off the panel and added to the background pieces. The results are cached in
 * statics that all canvases share, while each component notes the size it has itself adapted to. A
 * frame check runs the fitting again when the screen size changes.
 */
#include "services/sdk/ui_safearea.h"

#include <utility>

#include "engine/core/screen.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas_scaler.h"
#include "foundation/core/strings.h"

namespace qv::QZ {
namespace {

// A negative margin makes the box larger, which is how the background pieces are outset.
void Inset(const Ref<Object>& box, Vec2 margin) {
    if (box) box->SetOffsets({box->Offsets().min + margin, box->Offsets().max - margin});
}

}  // namespace

Vec2 UISafearea::getScreenScaleVector() {
    const std::string text = getScreenScale();
    const auto parts = Split(text, '|');
    Vec2 scale(1);
    for (int axis = 0; axis < 2 && axis < std::ssize(parts); ++axis) {
        // A part that is missing, unreadable or zero leaves 1 on its axis, so scaledResolution
        // never divides by a zero from this text.
        if (const float value = ParseFloat(parts[axis]).value_or(0); value != 0) scale[axis] = value;
    }
    return scale;
}

Vec2 UISafearea::screenScale() {
    if (_screenScale == Vec2(0)) _screenScale = getScreenScaleVector();
    return _screenScale;
}

Vec2 UISafearea::scaledResolution() const {
    if (!_canvasScaler || _scaledResolution != Vec2(0)) return _scaledResolution;
    // Read before the first SetReferenceResolution, which overwrites the canvas's own value.
    if (_defaultResolution == Vec2(0)) _defaultResolution = _canvasScaler->ReferenceResolution();
    // For a 720x1280 reference and scale 1, a 1080x2400 screen is 1.25 times taller in shape and
    // gives 720x1600; a 1080x1440 one gives 0.75 and so 960x1280.
    const float tallerBy = Screen::Size().y / Screen::Size().x / (_defaultResolution.y / _defaultResolution.x);
    const float zoomOut = std::max(1 / screenScale().x, 1 / screenScale().y);
    _scaledResolution = _defaultResolution * (tallerBy > 1 ? Vec2(1, zoomOut * tallerBy) : Vec2(zoomOut / tallerBy, 1));
    return _scaledResolution;
}

Vec2 UISafearea::shiftValue() const {
    // The unset mark is -1 because zero is a valid margin, the one a scale of 1 yields.
    if (_shiftValue == Vec2(-1)) _shiftValue = (1.0f - screenScale()) * scaledResolution() * 0.5f;
    return _shiftValue;
}

void UISafearea::setScaleCanvas() {
    _adaptedTo = Screen::Size();
    if (std::exchange(_lastResolution, Screen::Size()) != Screen::Size()) _scaledResolution = Vec2(0);
    if (!_canvasScaler) _canvasScaler = FindInWorld<CanvasScaler>();
    if (!_canvasScaler) return;
    _canvasScaler->SetReferenceResolution(scaledResolution());
    Inset(_panel, shiftValue());
    for (const auto& piece : _bg) Inset(piece, -shiftValue());
}

void UISafearea::OnCreate() {
    setScaleCanvas();
    EveryFrame([this] {
        if (_adaptedTo != Screen::Size()) setScaleCanvas();
    });
}

}  // namespace qv::QZ
