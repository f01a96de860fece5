/*
 * Lists the active colliders and raises OnTriggerEnter for overlaps that are new since the
 * listener was last checked. Deliver takes a snapshot of the boxes, gathers the entries of each
 * collider with listeners, and only then calls them, so nothing that a listener moves changes what
 * was found. `boxes` and `colliders` share their indices during the search.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/physics/world_box.h"

namespace qv {
namespace {

struct Side {
    BoxCollider* collider;
    std::uint64_t activation;
};

struct Entry {
    Side listener;
    Side other;
    float fraction;  // how far along the listener's move they met
};

std::vector<BoxCollider*> colliders;
std::uint64_t lastActivation = 0;

// Reused from frame to frame.
std::vector<WorldBox> boxes;
std::vector<Entry> entries;
std::vector<std::uint64_t> touching;

}  // namespace

void BoxCollider::OnEnable() {
    _activation = ++lastActivation;
    colliders.push_back(this);
}

void BoxCollider::OnDisable() {
    // Activations count from 1, so 0 matches no recorded side, and entries that still wait for
    // this box are dropped.
    _activation = 0;
    _touching.clear();
    // Without this, a box enabled again elsewhere would be swept across the gap.
    _lastCenter.reset();
    std::erase(colliders, this);
}

std::span<BoxCollider* const> Contacts::Active() {
    return colliders;
}

void Contacts::FindEntries(std::size_t index) {
    BoxCollider& self = *colliders[index];
    const WorldBox& box = boxes[index];
    const Vec2 center = box.fromUnitBox.origin;
    const Vec2 move = self.IsFast ? center - self._lastCenter.value_or(center) : Vec2(0);
    // Stretches the bounds back to where the move began: with x from 10 to 12 and a move of 3, the
    // reach is 7 to 12.
    const Rect reach{box.bounds.min - glm::max(move, Vec2(0)), box.bounds.max - glm::min(move, Vec2(0))};
    self._lastCenter = center;

    const auto firstEntry = static_cast<std::ptrdiff_t>(entries.size());
    touching.clear();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!reach.Overlaps(boxes[i].bounds) || i == index) continue;
        const Side other{colliders[i], colliders[i]->_activation};
        const bool overlaps = box.Overlaps(boxes[i]);
        // Recorded before the test below, so a lasting contact stays known without being reported
        // again. A box that was merely passed through is not recorded.
        if (overlaps) touching.push_back(other.activation);
        if (std::find(self._touching.begin(), self._touching.end(), other.activation) != self._touching.end()) continue;

        const auto swept = self.IsFast ? box.Moved(-move).Sweep(move, boxes[i]) : std::nullopt;
        if (swept || overlaps) entries.push_back({{&self, self._activation}, other, swept.value_or(1)});
    }
    self._touching = touching;
    // Sorts this listener's entries alone, in the order it met them; ties go to the earlier
    // activation.
    std::sort(entries.begin() + firstEntry, entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.fraction, a.other.activation) < std::tie(b.fraction, b.other.activation);
    });
}

void Contacts::Deliver() {
    boxes.clear();
    entries.clear();
    for (const BoxCollider* collider : colliders) boxes.emplace_back(*collider);
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (colliders[i]->OnTriggerEnter.HasListeners()) FindEntries(i);
    }

    const auto isStillThere = [](Side side) { return side.collider->_activation == side.activation; };
    for (const Entry& entry : entries) {
        if (isStillThere(entry.listener) && isStillThere(entry.other)) {
            entry.listener.collider->OnTriggerEnter.Invoke(*entry.other.collider);
        }
    }
}

}  // namespace qv
