#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace qv {

// A ribbon along the way that its object has come. It starts afresh whenever the object is activated.
class TrailRenderer : public Graphic {
public:
    float Seconds = 0.3f;
    // The start is at the object. Widths are in world units, whatever the object's scale.
    float StartWidth = 0.1f;
    float EndWidth = 0;
    Color StartColor = kWhite;
    Color EndColor{1, 1, 1, 0};

    void Clear() { _marks.clear(); }

    void Draw(Painter& painter) override;

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    void OnCreate() override;
    void OnEnable() override { Clear(); }
    void Advance();

    // Oldest first.
    std::vector<Mark> _marks;
};

}  // namespace qv
