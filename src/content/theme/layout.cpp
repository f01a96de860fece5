/*
 * Turns positions counted from an edge into anchors and offsets, and applies them to objects. A
 * Place comes from one of the edge functions, may gain a usual size through OrSized, and takes
 * effect in Put, which AddBox calls for each new child. It also sets up canvases scaled to the
 * design size.
 */
#include "content/theme/layout.h"

#include "engine/widgets/canvas_scaler.h"
#include "services/sdk/ui_safearea.h"

namespace qv::theme {

Place Center(float x, float y, Vec2 size) {
    return {{0.5f, 0.5f}, {x, y}, size};
}

Place Top(float x, float down, Vec2 size) {
    return {{0.5f, 1}, {x, -down}, size};
}

Place Bottom(float x, float up, Vec2 size) {
    return {{0.5f, 0}, {x, up}, size};
}

Place Left(float in, float y, Vec2 size) {
    return {{0, 0.5f}, {in, y}, size};
}

// Inwards from the right is negative x: Right(36, 0) gives the position {-36, 0}.
Place Right(float in, float y, Vec2 size) {
    return {{1, 0.5f}, {-in, y}, size};
}

Place TopLeft(float in, float down, Vec2 size) {
    return {{0, 1}, {in, -down}, size};
}

Place TopRight(float in, float down, Vec2 size) {
    return {{1, 1}, {-in, -down}, size};
}

Place BottomLeft(float in, float up, Vec2 size) {
    return {{0, 0}, {in, up}, size};
}

Place BottomRight(float in, float up, Vec2 size) {
    return {{1, 0}, {-in, up}, size};
}

// Here the size field carries the margin: Fill({8, 4}) leaves 8 at the sides and 4 above and
// below.
Place Fill(Vec2 margin) {
    return {.size = margin, .fills = true};
}

Place Place::OrSized(Vec2 usualSize) const {
    // A filling place is kept even when its margin is zero, or Fill() would turn into a fixed box
    // of the usual size.
    return fills || size != Vec2(0) ? *this : Place{anchor, position, usualSize};
}

void Put(Object& object, const Place& place) {
    if (place.fills) return object.FillParent(place.size);
    object.SetAnchor(place.anchor);
    object.SetAnchoredPosition(place.position);
    object.SetSize(place.size);
}

void Stretch(Object& object, Vec2 anchorMin, Vec2 anchorMax, Rect offsets) {
    object.SetAnchors(anchorMin, anchorMax);
    object.SetOffsets(offsets);
}

Object& AddBox(Object& parent, std::string name, const Place& place) {
    Object& box = parent.AddChild(std::move(name));
    Put(box, place);
    return box;
}

Canvas& MakeCanvas(Object& object, int sortingOrder, CanvasSpace space) {
    auto& canvas = object.Add<Canvas>(space, sortingOrder);
    auto& scaler = object.Add<CanvasScaler>();
    scaler.SetReferenceResolution(kDesignSize);
    // The safe area works through the scaler, so the scaler has to be added first.
    if (space == CanvasSpace::Screen) object.Add<QZ::UISafearea>(scaler);
    return canvas;
}

Canvas& AddCanvas(Object& parent, std::string name, int sortingOrder, CanvasSpace space) {
    return MakeCanvas(parent.AddChild(std::move(name)), sortingOrder, space);
}

}  // namespace qv::theme
