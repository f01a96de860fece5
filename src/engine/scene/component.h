#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/reactive/streams.h"

namespace qv {

class Object;

// What the draw walks look for in every component of every frame, told without a cast.
enum class ComponentKind : std::uint8_t { Plain, Graphic, Canvas, SpriteMask, CanvasGroup, ClipMask };

// A piece of behaviour or looks on an object.
//
// A constructor runs before the component has an object, and a hidden panel is not created until it is first shown:
// whatever others may use before that (events, captured texts) belongs in member initialisers.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& Self() const { return *_object; }
    ComponentKind Kind() const { return _kind; }

    // Short forms of the object's operations.
    void SetActive(bool isActive) const;
    bool IsActiveSelf() const;
    bool IsActive() const;
    Vec3 Position() const;
    void SetPosition(Vec3 position) const;
    FrameStream Frames() const;
    const Scope& Use() const;

    // The object's frame stream, for as long as this component lives.
    Subscription EveryFrame(Action action) const { return Frames().Subscribe(this, std::move(action)); }

    // Takes this component off its object: disabled now, freed at the end of the frame.
    void Remove();

protected:
    Component() = default;
    explicit Component(ComponentKind kind) : _kind(kind) {}

    // On being added, even to an inactive or half-built object.
    virtual void OnAttach() {}
    // Once, when the object is first active and its whole template is built. Children come before their parents.
    virtual void OnCreate() {}
    // Once, before the object's first frame.
    virtual void OnStart() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // The object goes back to a pool: undo whatever this use changed.
    virtual void OnRecycle() {}
    // Only on a component that was created.
    virtual void OnDestroy() {}
    // Only on active objects.
    virtual void OnApplicationPause(bool /*isPaused*/) {}

private:
    friend class Object;
    friend class World;

    void FollowActivity();

    Object* _object = nullptr;
    ComponentKind _kind = ComponentKind::Plain;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isEnabled = false;
    bool _isRemoved = false;
};

}  // namespace qv
