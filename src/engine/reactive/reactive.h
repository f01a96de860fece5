#pragma once

#include "engine/reactive/event.h"

namespace qv {

// A value that tells its subscribers when it changes. It reads and is assigned like a plain T.
template <class T>
class Reactive {
public:
    using Callback = std::function<void(T)>;

    explicit Reactive(T value = {}) : _value(value) {}

    T Value() const { return _value; }
    operator T() const { return _value; }

    Reactive& operator=(T value) {
        if (value != _value) Force(value);
        return *this;
    }

    // Notifies even when the value stays the same.
    void Force(T value) {
        _value = value;
        _changed.Invoke(value);
    }

    // Hands over the current value at once, then every notification.
    Subscription Subscribe(Owner owner, const Callback& callback) {
        Subscription subscription = SubscribeToChanges(owner, callback);
        callback(_value);
        return subscription;
    }

    Subscription SubscribeToChanges(Owner owner, Callback callback) {
        return _changed.AddListener(owner, std::move(callback));
    }

private:
    T _value;
    Event<T> _changed;
};

}  // namespace qv
