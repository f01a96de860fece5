/*
 * Tests boxes in world space against points, each other and a straight move. A box is kept as a
 * transform of the square from -1 to 1, along with its upright bounds. The bounds rule out distant
 * pairs cheaply, and Box2D shapes decide the rest. Those shapes already hold world coordinates, so
 * both sides use the identity transform.
 */
#include "engine/physics/world_box.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/scene/object.h"

namespace qv {
namespace {

const Rect kUnitBox{Vec2(-1), Vec2(1)};
const b2Transform kIdentity({0, 0}, b2Rot(0));

b2PolygonShape ShapeOf(const WorldBox& box) {
    const Affine& matrix = box.fromUnitBox;
    b2PolygonShape shape;
    // SetAsBox takes half extents, which are the lengths of the two axes.
    shape.SetAsBox(glm::length(matrix.x), glm::length(matrix.y), {matrix.origin.x, matrix.origin.y},
                   std::atan2(matrix.x.y, matrix.x.x));
    // Polygons have a thin skin by default, with which boxes slightly apart would count as
    // overlapping.
    shape.m_radius = 0;
    return shape;
}

bool IsUpright(const WorldBox& box) {
    return box.fromUnitBox.x.y == 0 && box.fromUnitBox.y.x == 0;
}

}  // namespace

// The axes hold half sizes: a local box 4 wide gives an x axis of length 2 before `toWorld` scales
// it.
WorldBox::WorldBox(const Affine& toWorld, const Rect& local)
    : fromUnitBox(toWorld * Affine{{local.Size().x / 2, 0}, {0, local.Size().y / 2}, local.Center()}),
      bounds(fromUnitBox.Bounds(kUnitBox)) {}

WorldBox::WorldBox(const BoxCollider& collider)
    : WorldBox(collider.Self().WorldMatrix(),
               {collider.Offset - collider.Size * 0.5f, collider.Offset + collider.Size * 0.5f}) {}

bool WorldBox::Contains(Vec2 point) const {
    return bounds.Contains(point) && ShapeOf(*this).TestPoint(kIdentity, {point.x, point.y});
}

bool WorldBox::Overlaps(const WorldBox& other) const {
    if (!bounds.Overlaps(other.bounds)) return false;
    // An upright box fills its bounds, so the test above has settled it; shared edges count as
    // overlap.
    if (IsUpright(*this) && IsUpright(other)) return true;
    const b2PolygonShape mine = ShapeOf(*this);
    const b2PolygonShape theirs = ShapeOf(other);
    return b2TestOverlap(&mine, 0, &theirs, 0, kIdentity, kIdentity);
}

WorldBox WorldBox::Moved(Vec2 offset) const {
    // Passing the unit box as the local one leaves the axes and the moved origin unchanged.
    return {Affine{fromUnitBox.x, fromUnitBox.y, fromUnitBox.origin + offset}, kUnitBox};
}

std::optional<float> WorldBox::Sweep(Vec2 move, const WorldBox& other) const {
    const Rect path{bounds.min + glm::min(move, Vec2(0)), bounds.max + glm::max(move, Vec2(0))};
    if (!path.Overlaps(other.bounds)) return std::nullopt;
    // Box2D's cast reports no hit for shapes that overlap at the start, so this is answered first.
    if (Overlaps(other)) return 0.0f;

    const b2PolygonShape standing = ShapeOf(other);
    const b2PolygonShape moving = ShapeOf(*this);
    // `other` stands still as A while this box moves as B, so lambda is the fraction of `move`.
    b2ShapeCastInput input{.transformA = kIdentity, .transformB = kIdentity, .translationB = {move.x, move.y}};
    input.proxyA.Set(&standing, 0);
    input.proxyB.Set(&moving, 0);
    b2ShapeCastOutput output;
    if (b2ShapeCast(&output, &input)) return output.lambda;

    // Box2D's cast says nothing of shapes that start or end within its skin of each other.
    if (Moved(move).Overlaps(other)) return 1.0f;
    // Nudges the box forward by at most four skin widths, and never beyond the move itself.
    // Overlap there means that it started almost touching and moves inward, so the fraction is 0;
    // moving away finds nothing.
    const Vec2 pastSkin =
        move == Vec2(0) ? move : glm::normalize(move) * std::min(glm::length(move), 4 * b2_polygonRadius);
    return Moved(pastSkin).Overlaps(other) ? std::optional(0.0f) : std::nullopt;
}

}  // namespace qv
