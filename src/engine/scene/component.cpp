/*
 * Hands the short forms on to the owning object, and turns changes of activity into OnCreate,
 * OnEnable and OnDisable. FollowActivity compares what should run with what is enabled, so a call
 * without a change does nothing.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace qv {

void Component::SetActive(bool isActive) const {
    _object->SetActive(isActive);
}

bool Component::IsActiveSelf() const {
    return _object->IsActiveSelf();
}

bool Component::IsActive() const {
    return _object->IsActive();
}

Vec3 Component::Position() const {
    return _object->Position();
}

void Component::SetPosition(Vec3 position) const {
    _object->SetPosition(position);
}

FrameStream Component::Frames() const {
    return _object->Frames();
}

const Scope& Component::Use() const {
    return _object->Use();
}

void Component::Remove() {
    // A second call stops here, so the component is queued for freeing only once.
    if (std::exchange(_isRemoved, true)) return;
    World::Current()._removedComponents.emplace_back(this);
    FollowActivity();
}

void Component::FollowActivity() {
    const auto shouldRun = [this] { return IsActive() && !_isRemoved; };
    // The flag is set before OnCreate runs, so activity changes made inside it cannot create the
    // component twice.
    if (shouldRun() && !std::exchange(_isCreated, true)) OnCreate();

    // Creation may itself have hidden the object.
    if (shouldRun() == _isEnabled) return;
    _isEnabled = !_isEnabled;
    if (!_isEnabled) return OnDisable();
    // Enabled again before it has started, a component is queued twice; StartComponents starts it
    // once.
    if (!_isStarted) World::Current()._unstarted.emplace_back(this);
    OnEnable();
}

}  // namespace qv
