/*
 * Answers point and box queries over the active colliders. Each query supplies a distance
 * function, and NearestFirst turns its answers into a sorted list kept in static storage, which is
 * why a result lasts only until that list is filled again.
 */
#include "engine/physics/queries.h"

#include <algorithm>

#include "engine/physics/contacts.h"
#include "engine/physics/world_box.h"
#include "engine/scene/object.h"

namespace qv {
namespace {

// `distanceTo` gives nothing for a miss.
template <class DistanceTo>
std::span<BoxCollider* const> NearestFirst(DistanceTo distanceTo) {
    static std::vector<float> distances;
    static std::vector<BoxCollider*> hits;
    distances.clear();
    hits.clear();
    for (BoxCollider* collider : Contacts::Active()) {
        const std::optional<float> distance = distanceTo(*collider);
        if (!distance) continue;
        // Equal distances keep the order of activation: a second 2 added to 1, 2 goes last.
        const auto place = std::upper_bound(distances.begin(), distances.end(), *distance);
        // Must come before the insertion into `distances`, which may invalidate `place`.
        hits.insert(hits.begin() + (place - distances.begin()), collider);
        distances.insert(place, *distance);
    }
    return hits;
}

template <class Accept>
std::span<BoxCollider* const> AlongRay(Vec2 point, Accept accept) {
    return NearestFirst([&](const BoxCollider& collider) {
        const bool isHit = accept(collider) && WorldBox(collider).Contains(point);
        // The object's z serves as the distance, so the lowest z comes first.
        return isHit ? std::optional(collider.Position().z) : std::nullopt;
    });
}

}  // namespace

BoxCollider* ColliderAt(Vec2 point, std::string_view tag) {
    const auto hits = AlongRay(point, [tag](const BoxCollider& collider) { return collider.Self().Tag == tag; });
    return hits.empty() ? nullptr : hits.front();
}

std::span<BoxCollider* const> BoxCast(Vec2 origin, Vec2 size, Vec2 direction) {
    constexpr float kBeyondAnyScene = 100;
    const WorldBox box(Affine{}, {origin - size * 0.5f, origin + size * 0.5f});
    // Normalizing zero would give NaN. A zero direction stays a zero move, which still finds what
    // the box overlaps where it stands. Otherwise a fraction of 0.25 means 25 units.
    const Vec2 move = direction == Vec2(0) ? direction : glm::normalize(direction) * kBeyondAnyScene;
    return NearestFirst([&](const BoxCollider& collider) { return box.Sweep(move, WorldBox(collider)); });
}

}  // namespace qv
