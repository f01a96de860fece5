/*
 * Records where the object has been and draws a ribbon through those marks, blending width and
 * colour from head to tail. `Advance` keeps the marks ordered from oldest to newest, and `Draw`
 * relies on that.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/ribbon.h"
#include "engine/scene/object.h"

namespace qv {
namespace {

constexpr std::size_t kMostMarks = 64;
// In world units.
constexpr float kShortestStep = 0.05f;

}  // namespace

void TrailRenderer::OnCreate() {
    _marks.reserve(kMostMarks);
    Self().LateFrames().Subscribe(this, [this] { Advance(); });
}

void TrailRenderer::Advance() {
    std::erase_if(_marks, [this](const Mark& mark) { return Time::Now() - mark.time >= Seconds; });
    const Vec2 position = Position();
    // Small moves add no mark, and the distance is measured from the last mark, so slow motion
    // still adds up to one.
    if (!_marks.empty() && glm::distance(position, _marks.back().position) < kShortestStep) return;
    // At the limit the oldest mark goes, so a fast object's trail can end before `Seconds` are up.
    if (_marks.size() == kMostMarks) _marks.erase(_marks.begin());
    _marks.push_back({position, Time::Now()});
}

void TrailRenderer::Draw(Painter& painter) {
    if (_marks.size() < 2 || Seconds <= 0) return;
    const int head = static_cast<int>(_marks.size()) - 1;
    const Vec2 position = Position();
    // The newest joint follows the object itself, closing the gap to the last mark. Indices past
    // either end are clamped for the outer joints.
    const auto point = [&](int i) { return i >= head ? position : _marks[std::max(i, 0)].position; };

    const Painter::Saved saved(painter);
    painter.State.matrix = painter.WorldToScreen;
    // The floor avoids dividing by zero when marks share one time.
    const double span = std::max(_marks.back().time - _marks.front().time, 1e-6);
    RibbonJoint previous;
    for (int i = head; i >= 0; --i) {
        // Runs from 0 at the head to 1 at the tail: marks at 1.0, 1.2 and 1.4 seconds give 1, 0.5
        // and 0.
        const auto along = static_cast<float>((_marks.back().time - _marks[i].time) / span);
        RibbonJoint joint = JointAt(point(i + 1), point(i), point(i - 1), glm::mix(StartWidth, EndWidth, along));
        joint.along = along;
        joint.color = glm::mix(StartColor, EndColor, along);
        if (i < head) painter.DrawRibbon(previous, joint, OwnPaint());
        previous = joint;
    }
}

}  // namespace qv
