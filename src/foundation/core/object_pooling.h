#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace qv {

// The part of a pool that does not depend on the component it hands out.
class ObjectPool : public Tracked {
public:
    ObjectPool(Object& parent, Template source) : _parent(parent), _template(std::move(source)) {}
    virtual ~ObjectPool() = default;

    // Makes idle copies ahead of need, a few each frame, until `count` exist.
    void Preload(int count, int perFrame = 1);

    Object& Parent() const { return *_parent; }

protected:
    virtual Object& CreateInstance() { return _template.Instantiate(_parent.Get()); }
    Object& RentObject();
    void ReturnObject(Object& object);

private:
    Object& Make();
    void Clean(Object& object) const;

    Ref<Object> _parent;
    Template _template;
    std::vector<Ref<Object>> _idle;
    int _madeCount = 0;
    Vec3 _templateScale{1};
};

// A pool of copies of one template. A rented copy is active; a returned one is inactive.
template <class T>
class ObjectPooling : public ObjectPool {
public:
    using ObjectPool::ObjectPool;

    T& Rent() { return RentObject().template GetOrAdd<T>(); }

    // Ends the copy's use (see Object::Use) and restores the template's scale. It keeps its parent and position.
    // Returning an idle copy does nothing.
    void Return(T& instance) { ReturnObject(instance.Self()); }
};

// A handle on one use of a pooled copy: it tests false from the copy's return on, whoever has rented it since.
template <class T>
class Rented {
public:
    Rented(T& instance) : _instance(instance), _use(instance.Use()) {}

    explicit operator bool() const { return _use.IsAlive(); }
    T* operator->() const { return _instance.operator->(); }
    // Null once that use has ended.
    T* Get() const { return _use.IsAlive() ? _instance.Get() : nullptr; }

private:
    Ref<T> _instance;
    Life _use;
};

}  // namespace qv
