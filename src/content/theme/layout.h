#pragma once

#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_scaler.h"

namespace qv::theme {

inline constexpr Vec2 kDesignSize = CanvasScaler::kDefaultResolution;
inline constexpr float kMargin = 24;

// Where a box goes: its middle lies `position` from the anchor in its parent, y up.
struct Place {
    Vec2 anchor{0.5f};
    Vec2 position{0};
    // Zero gives a picture its own size, and sets a label no limit.
    Vec2 size{0};
    // The box follows its parent's instead, `size` inside it.
    bool fills = false;

    // This place, with a size if it has none.
    Place OrSized(Vec2 usualSize) const;
};

// Distances from an edge count inwards: Top(0, 100) is 100 below the top, TopRight(60, 60) 60 in from that corner.
Place Center(float x, float y, Vec2 size = {});
Place Top(float x, float down, Vec2 size = {});
Place Bottom(float x, float up, Vec2 size = {});
Place Left(float in, float y, Vec2 size = {});
Place Right(float in, float y, Vec2 size = {});
Place TopLeft(float in, float down, Vec2 size = {});
Place TopRight(float in, float down, Vec2 size = {});
Place BottomLeft(float in, float up, Vec2 size = {});
Place BottomRight(float in, float up, Vec2 size = {});
Place Fill(Vec2 margin = {});

void Put(Object& object, const Place& place);
// Ties each corner of the box to its own anchor.
void Stretch(Object& object, Vec2 anchorMin, Vec2 anchorMax, Rect offsets = {});

// An empty box, to group things in.
Object& AddBox(Object& parent, std::string name, const Place& place = Fill());

// Makes `object` a canvas of the design size, which grows along one side on screens of other shapes.
Canvas& MakeCanvas(Object& object, int sortingOrder = 0, CanvasSpace space = CanvasSpace::Screen);
Canvas& AddCanvas(Object& parent, std::string name, int sortingOrder = 0, CanvasSpace space = CanvasSpace::Screen);

}  // namespace qv::theme
