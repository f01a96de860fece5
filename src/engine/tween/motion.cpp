/*
 * Builds tweens that move, scale, turn or shake an object. Most go through TweenValue, which reads
 * the start at the first step and then writes absolute values; the relative ones go through
 * TweenAdded, which writes only the change since its last step. The callbacks hold the object by
 * reference, so the object is also the target that ends the tween.
 */
#include "engine/tween/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace qv {
namespace {

// A getter and its setter, so that the helpers below serve position, local position and scale
// alike.
struct Property {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

constexpr Property kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property kScale{&Transform::LocalScale, &Transform::SetLocalScale};
enum Axis { X, Y };

Tween TweenWhole(Object& object, Property property, Vec3 to, float seconds) {
    const auto get = [&object, property] { return (object.*property.get)(); };
    const auto set = [&object, property](Vec3 value) { (object.*property.set)(value); };
    return TweenValue(object, get, set, to, seconds);
}

Tween TweenAxis(Object& object, Property property, Axis axis, float to, float seconds) {
    const auto get = [&object, property, axis] { return (object.*property.get)()[axis]; };
    const auto set = [&object, property, axis](float value) {
        // Read afresh at every step, so that what others did to the other axes since the last one
        // is kept.
        Vec3 whole = (object.*property.get)();
        whole[axis] = value;
        (object.*property.set)(whole);
    };
    return TweenValue(object, get, set, to, seconds);
}

Tween TweenAdded(Object& object, Property property, std::function<Vec3(float)> offsetAt, float seconds) {
    auto added = std::make_shared<Vec3>(0);
    const auto apply = [&object, property, added, offsetAt = std::move(offsetAt)](float fraction) {
        // With an offset of 10, fractions of 0.25 and then 0.6 add 2.5 and then 3.5. Whatever else
        // changed the property in between stays.
        const Vec3 offset = offsetAt(fraction);
        (object.*property.set)((object.*property.get)() + offset - *added);
        *added = offset;
    };
    // Another pass in a looping sequence counts from zero again, so it adds the offset anew on top
    // of the last pass.
    return TweenFraction(
        object, seconds, [added] { *added = Vec3(0); }, apply);
}

// Begins and ends at rest.
std::vector<Vec3> ShakePath(int jolts, float strength, float randomness) {
    // Ends up with `jolts` + 1 points, the ends of `jolts` spans; the indexing in TweenShake
    // relies on that count.
    std::vector<Vec3> path{Vec3(0)};
    float degrees = CosmeticRandom().Float(0, 360);
    for (int i = 1; i < jolts; ++i) {
        // With 5 jolts the four points between the ends lie at 5/5, 4/5, 3/5 and 2/5 of
        // `strength`.
        const float reach = strength * static_cast<float>(jolts - i + 1) / static_cast<float>(jolts);
        path.emplace_back(std::cos(glm::radians(degrees)) * reach, std::sin(glm::radians(degrees)) * reach, 0);
        degrees += 180 + CosmeticRandom().Float(-randomness, randomness);
    }
    path.emplace_back(0);
    return path;
}

}  // namespace

Tween TweenMove(Object& object, Vec3 to, float seconds) {
    return TweenWhole(object, kPosition, to, seconds);
}

Tween TweenMoveX(Object& object, float to, float seconds) {
    return TweenAxis(object, kPosition, X, to, seconds);
}

Tween TweenMoveY(Object& object, float to, float seconds) {
    return TweenAxis(object, kPosition, Y, to, seconds);
}

Tween TweenLocalMove(Object& object, Vec3 to, float seconds) {
    return TweenWhole(object, kLocalPosition, to, seconds);
}

Tween TweenLocalMoveY(Object& object, float to, float seconds) {
    return TweenAxis(object, kLocalPosition, Y, to, seconds);
}

Tween TweenAnchored(Object& object, Vec2 to, float seconds) {
    const auto get = [&object] { return object.AnchoredPosition(); };
    return TweenValue(
        object, get, [&object](Vec2 value) { object.SetAnchoredPosition(value); }, to, seconds);
}

Tween TweenAnchoredX(Object& object, float to, float seconds) {
    const auto get = [&object] { return object.AnchoredPosition().x; };
    return TweenValue(
        object, get, [&object](float x) { object.SetAnchoredX(x); }, to, seconds);
}

Tween TweenAnchoredY(Object& object, float to, float seconds) {
    const auto get = [&object] { return object.AnchoredPosition().y; };
    return TweenValue(
        object, get, [&object](float y) { object.SetAnchoredY(y); }, to, seconds);
}

Tween TweenScale(Object& object, Vec3 to, float seconds) {
    return TweenWhole(object, kScale, to, seconds);
}

Tween TweenScaleY(Object& object, float to, float seconds) {
    return TweenAxis(object, kScale, Y, to, seconds);
}

Tween TweenRotation(Object& object, float toDegrees, float seconds) {
    const auto nearestStart = [&object, toDegrees] {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is -20, so the tween
        // starts at -10 and turns 20 degrees forward instead of 340 back.
        return toDegrees + std::remainder(object.Rotation() - toDegrees, 360.0f);
    };
    return TweenValue(
        object, nearestStart, [&object](float value) { object.SetRotation(value); }, toDegrees, seconds);
}

Tween TweenLocalMoveBy(Object& object, Vec3 offset, float seconds) {
    return TweenAdded(
        object, kLocalPosition, [offset](float fraction) { return offset * fraction; }, seconds);
}

Tween TweenScaleBy(Object& object, Vec3 growth, float seconds) {
    return TweenAdded(
        object, kScale, [growth](float fraction) { return growth * fraction; }, seconds);
}

Tween TweenShake(Object& object, float seconds, float strength, int shakesPerSecond, float randomness) {
    // Half a second at 10 a second gives 5. With fewer than 2 the path would have no point away
    // from rest.
    const int jolts = std::max(2, static_cast<int>(seconds * static_cast<float>(shakesPerSecond)));
    const auto offsetAt = [jolts, path = ShakePath(jolts, strength, randomness)](float fraction) {
        const float along = fraction * static_cast<float>(jolts);
        // At fraction 1 `along` equals `jolts`, where no span begins; the cap makes it the end of
        // the last one.
        const int jolt = std::min(static_cast<int>(along), jolts - 1);
        return glm::mix(path[jolt], path[jolt + 1], along - static_cast<float>(jolt));
    };
    // Linear, so that each jolt lasts equally long; the default ease would hurry the first ones.
    return TweenAdded(object, kLocalPosition, offsetAt, seconds).SetEase(Ease::Linear);
}

}  // namespace qv
