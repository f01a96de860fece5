#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/ribbon.h"
#include "engine/scene/object.h"

namespace qv {

void LineRenderer::Draw(Painter& painter) {
    const Affine toWorld = Self().WorldMatrix();
    const int last = static_cast<int>(Points.size()) - 1;
    const auto point = [&](int i) { return toWorld.Point(Points[std::clamp(i, 0, last)]); };
    float length = 0;
    for (int i = 0; i < last; ++i) length += glm::distance(point(i), point(i + 1));
    if (length == 0) return;

    const Painter::Saved saved(painter);
    painter.State.matrix = painter.WorldToScreen;
    RibbonJoint previous;
    float distance = 0;
    for (int i = 0; i <= last; ++i) {
        distance += glm::distance(point(i - 1), point(i));
        const float width = glm::mix(StartWidth, EndWidth, distance / length);
        RibbonJoint joint = JointAt(point(i - 1), point(i), point(i + 1), width);
        joint.along = distance / (TileLength > 0 ? TileLength : length);
        if (i > 0) painter.DrawRibbon(previous, joint, OwnPaint());
        previous = joint;
    }
}

}  // namespace qv
