#pragma once

#include "engine/tween/tween.h"

namespace qv {

// Tweens of an object's transform. Those of one axis write only that axis.
Tween TweenMove(Object& object, Vec3 to, float seconds);
Tween TweenMoveX(Object& object, float to, float seconds);
Tween TweenMoveY(Object& object, float to, float seconds);
Tween TweenLocalMove(Object& object, Vec3 to, float seconds);
Tween TweenLocalMoveY(Object& object, float to, float seconds);
Tween TweenAnchored(Object& object, Vec2 to, float seconds);
Tween TweenAnchoredX(Object& object, float to, float seconds);
Tween TweenAnchoredY(Object& object, float to, float seconds);
Tween TweenScale(Object& object, Vec3 to, float seconds);
Tween TweenScaleY(Object& object, float to, float seconds);

// Turns the short way round.
Tween TweenRotation(Object& object, float toDegrees, float seconds);

// These add to whatever else moves or scales the object.
Tween TweenLocalMoveBy(Object& object, Vec3 offset, float seconds);
Tween TweenScaleBy(Object& object, Vec3 growth, float seconds);

// `shakesPerSecond` jolts that die away. Each goes opposite to the last, give or take `randomness` degrees.
Tween TweenShake(Object& object, float seconds, float strength, int shakesPerSecond, float randomness);

}  // namespace qv
