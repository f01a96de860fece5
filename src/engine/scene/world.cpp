/*
 * Runs the life of the object tree: it replaces scenes, starts queued components and frees what
 * was destroyed or removed. Destruction has two passes, first OnDestroy for everything queued,
 * then the deletes. Most loops go by index because callbacks may lengthen the lists.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/scene/camera.h"

namespace qv {

World::World() : _keptRoot(new Object("(kept)", nullptr)), _sceneRoot(new Object("(scene)", nullptr)) {
    // Set before ReplaceScene, which reaches the world through Current when it destroys the root
    // and attaches the camera.
    _current = this;
    ReplaceScene({});
}

World::~World() {
    _sceneRoot->Destroy();
    _keptRoot->Destroy();
    FreeDestroyed();
    _current = nullptr;
}

void World::ReplaceScene(const Object::Builder& build) {
    // What the old scene makes while it goes down belongs to it, so the new root comes only afterwards.
    _sceneRoot->Destroy();
    FreeDestroyed();
    // Assigned before Construct, so objects that the builder creates without a parent land in the
    // new scene.
    _sceneRoot = new Object("(scene)", nullptr);
    _sceneRoot->Construct([&build](Object& scene) {
        scene.AddChild("Camera").Add<Camera>();
        if (build) build(scene);
    });
}

void World::StartComponents() {
    // By index: starting one component may create more.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // A component disabled by now is dropped unstarted; FollowActivity queues it again when it
        // is next enabled.
        if (component && component->_isEnabled && !std::exchange(component->_isStarted, true)) component->OnStart();
    }
    _unstarted.clear();
}

// Everything hears of its end before anything is freed, so handles still hold in OnDestroy.
void World::FreeDestroyed() {
    for (std::size_t i = 0; i < _destroyedObjects.size(); ++i) TellDestroy(*_destroyedObjects[i]);
    for (std::size_t i = 0; i < _removedComponents.size(); ++i) TellDestroy(*_removedComponents[i]);

    // Removed components go before the objects, since their owners must still exist to be asked
    // for their lists.
    for (const Ref<Component>& removed : _removedComponents) {
        std::erase_if(removed->_object->_components, [&](const auto& other) { return other.get() == removed.Get(); });
    }
    // An object already freed with its parent leaves an empty handle, and deleting null does
    // nothing.
    for (const Ref<Object>& destroyed : _destroyedObjects) delete destroyed.Get();
    _removedComponents.clear();
    _destroyedObjects.clear();
}

void World::TellDestroy(Component& component) {
    // Clearing the flag keeps OnDestroy to one call, even for a removed component whose object is
    // destroyed too.
    if (std::exchange(component._isCreated, false)) component.OnDestroy();
}

void World::TellDestroy(Object& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) TellDestroy(*object._components[i]);
    for (std::size_t i = 0; i < object._children.size(); ++i) TellDestroy(*object._children[i]);
}

void World::TellApplicationPause(bool isPaused) {
    // Collected first, since a callback may change the tree during the walk.
    std::vector<Component*> listeners;
    for (const Object* root : Roots()) {
        root->ForEachInChildren<Component>(Search::Active, [&](Component& first) {
            for (const auto& component : first.Self()._components) listeners.push_back(component.get());
        });
    }
    for (Component* component : listeners) {
        // Checked just before the call, as an earlier listener may have disabled this one.
        if (component->_isEnabled) component->OnApplicationPause(isPaused);
    }
}

Object* FindObject(std::string_view name, Search search) {
    for (Object* root : World::Current().Roots()) {
        if (Object* found = root->FindByName(name, search)) return found;
    }
    return nullptr;
}

}  // namespace qv
