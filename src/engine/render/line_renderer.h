#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace qv {

// A ribbon of the material's texture through some points.
class LineRenderer : public Graphic {
public:
    // In the object's own space.
    std::vector<Vec3> Points;
    // In world units, whatever the object's scale.
    float StartWidth = 1;
    float EndWidth = 1;
    // World units to one repeat of the texture; 0 stretches it over the whole line.
    float TileLength = 0;
    // The first half width of the line is a half disc.
    bool HasRoundStart = false;

    void SetWidth(float width) { StartWidth = EndWidth = width; }

    void Draw(Painter& painter) override;
};

}  // namespace qv
