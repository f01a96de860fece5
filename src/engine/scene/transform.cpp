/*
 * Computes positions, axes and boxes on demand by climbing the chain of parents; no world value is
 * stored. Position in the plane goes through the matrices, while z is merely summed and is neither
 * scaled nor rotated.
 */
#include "engine/scene/transform.h"

#include <cmath>

namespace qv {
namespace {

Vec2 UnitVector(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

Vec3 Transform::Position() const {
    Vec3 position = LocalPosition();
    for (const Transform* level = _above; level; level = level->_above) {
        position = {level->LocalMatrix().Point(position), position.z + level->_anchored.z};
    }
    return position;
}

void Transform::SetPosition(Vec3 position) {
    if (_above) position = {_above->WorldMatrix().Inverse().Point(position), position.z - _above->Depth()};
    SetLocalPosition(position);
}

void Transform::SetLocalRotation(float degrees) {
    _rotation = degrees;
    // Kept beside the angle so that LocalMatrix needs no trigonometry; the two must change
    // together.
    _xAxis = UnitVector(degrees);
}

Vec3 Transform::Up() const {
    const Vec2 right = UnitVector(Rotation());
    // The right axis turned a quarter anticlockwise: at 90 degrees right is (0, 1) and up is (-1,
    // 0).
    return {-right.y, right.x, 0};
}

Affine Transform::LocalMatrix() const {
    return {_xAxis * _scale.x, Vec2(-_xAxis.y, _xAxis.x) * _scale.y, Vec2(_anchored) + AnchorPoint()};
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

Rect Transform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.0f - _pivot)};
}

void Transform::SetOffsets(Rect offsets) {
    // A margin of 10 on both sides gives an own size of -20, so under a parent 200 wide the box is
    // 180 wide.
    _ownSize = offsets.Size();
    SetAnchoredPosition(offsets.min + _ownSize * _pivot);
}

void Transform::FillParent(Vec2 margin) {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets({margin, -margin});
}

Vec2 Transform::AnchorPoint() const {
    if (!_above) return Vec2(0);
    // Measured from the parent's pivot: an anchor of 1 under a pivot of 0.5 gives 0.5, or 100 in a
    // parent 200 wide.
    const Vec2 fraction = _anchorMin + (_anchorMax - _anchorMin) * _pivot - _above->_pivot;
    // A zero fraction spares the climb through the parents' sizes.
    return fraction == Vec2(0) ? fraction : _above->Size() * fraction;
}

Vec2 Transform::AnchorSpan() const {
    return _above && _anchorMin != _anchorMax ? _above->Size() * (_anchorMax - _anchorMin) : Vec2(0);
}

}  // namespace qv
