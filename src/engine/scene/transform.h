#pragma once

#include "engine/core/math.h"

namespace qv {

// An object's place under its parent, and its box. Rotation is in degrees, anticlockwise; a lower z is nearer.
//
// World objects leave the box empty. On a canvas the box hangs from anchors in the parent's box (0 to 1 from its bottom
// left; the centre by default), and the world position is in screen pixels.
class Transform {
public:
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }

    Vec3 LocalPosition() const { return {Vec2(_anchored) + AnchorPoint(), _anchored.z}; }
    void SetLocalPosition(Vec3 position) { _anchored = {Vec2(position) - AnchorPoint(), position.z}; }

    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale) { _scale = scale; }
    void SetLocalScale(float scale) { _scale = Vec3(scale); }
    Vec3 WorldScale() const { return _above ? _above->WorldScale() * _scale : _scale; }

    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    float Rotation() const { return _above ? _above->Rotation() + _rotation : _rotation; }
    void SetRotation(float degrees) { SetLocalRotation(_above ? degrees - _above->Rotation() : degrees); }
    Vec3 Up() const;

    Affine LocalMatrix() const;
    Affine WorldMatrix() const { return _above ? _above->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

    // The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return _anchored; }
    void SetAnchoredPosition(Vec2 position) { _anchored = {position, _anchored.z}; }
    void SetAnchoredX(float x) { _anchored.x = x; }
    void SetAnchoredY(float y) { _anchored.y = y; }

    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    Vec2 Size() const { return _ownSize + AnchorSpan(); }
    void SetSize(Vec2 size) { _ownSize = size - AnchorSpan(); }

    // The box in the object's own space, and the upright box around it in the world.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldMatrix().Bounds(LocalRect()); }

    // The box's lower left and upper right corners, each measured from its own anchor.
    Rect Offsets() const { return {Vec2(_anchored) - _ownSize * _pivot, Vec2(_anchored) + _ownSize * (1.0f - _pivot)}; }
    void SetOffsets(Rect offsets);

    // Makes the box follow the parent's, `margin` inside it.
    void FillParent(Vec2 margin = Vec2(0));

protected:
    const Transform* _above = nullptr;

private:
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    float Depth() const { return _above ? _above->Depth() + _anchored.z : _anchored.z; }

    Vec3 _anchored{0};
    Vec3 _scale{1};
    float _rotation = 0;
    Vec2 _xAxis{1, 0};
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _ownSize{0};
};

}  // namespace qv
