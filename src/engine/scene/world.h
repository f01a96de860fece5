/*
 * Holds two root objects, one for the current scene and one for what outlives it, with the queues
 * of work put off until later. Objects and components fill the queues as friends, and
 * StartComponents and FreeDestroyed empty them.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace qv {

// Every object there is: those of the current scene and those kept across scenes.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Valid only between the construction and destruction of a World.
    static World& Current() { return *_current; }

    Object& SceneRoot() const { return *_sceneRoot; }
    Object& KeptRoot() const { return *_keptRoot; }
    // The order decides which match the searches return first.
    std::array<Object*, 2> Roots() const { return {_keptRoot, _sceneRoot}; }

    // The transparent comparison lets LoadTemplate search by string_view without building a
    // string.
    std::map<std::string, Object::Builder, std::less<>> Templates;

    // The engine's side.
    void ReplaceScene(const Object::Builder& build);
    void StartComponents();
    void FreeDestroyed();
    void TellApplicationPause(bool isPaused);

private:
    friend class Component;
    friend class Object;

    static void TellDestroy(Component& component);
    static void TellDestroy(Object& object);

    static inline World* _current = nullptr;
    Object* _keptRoot;
    Object* _sceneRoot;
    // Handles rather than plain pointers, since a component may be freed before its turn to start.
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _removedComponents;
    std::vector<Ref<Object>> _destroyedObjects;
};

// The first T anywhere, the kept objects first.
template <class T>
T* FindInWorld(Search search = Search::Active) {
    for (const Object* root : World::Current().Roots()) {
        if (T* found = root->FindInChildren<T>(search)) return found;
    }
    return nullptr;
}

Object* FindObject(std::string_view name, Search search = Search::Active);

}  // namespace qv
