#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace qv {

class Tracked;

namespace detail {
extern const std::uint32_t* generations;
[[noreturn]] void FailOnStaleRef();
}  // namespace detail

// Names one life of one tracked thing. The default names none and is never alive.
class Life {
public:
    Life() = default;
    Life(const Tracked* tracked);
    Life(const Tracked& tracked) : Life(&tracked) {}

    bool IsAlive() const { return detail::generations[_slot] == _generation; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// The base of whatever handles can point at and callbacks can belong to.
class Tracked {
public:
    Tracked() { Begin(); }
    ~Tracked() { Expire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    void Begin();
    void Expire();

private:
    friend class Life;
    Life _life;
};

inline Life::Life(const Tracked* tracked) : Life(tracked ? tracked->_life : Life()) {}

// An owner for a group of callbacks that must be able to end before the holder of the scope does.
class Scope : public Tracked {
public:
    // Ends everything that the scope owns so far. It can own more afterwards.
    void End() {
        Expire();
        Begin();
    }
};

// A handle that tests false once its target is gone. Following a stale one stops the program.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _life(other) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    T* operator->() const {
        if (!_life.IsAlive()) detail::FailOnStaleRef();
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _life.IsAlive(); }
    operator Life() const { return _life; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    Life _life;
};

// Whom a callback belongs to: `this`, a handle or a scope. Given two, as in `{this, enemy->Use()}`, it ends with
// either.
class Owner {
public:
    template <std::convertible_to<Life> T>
    Owner(const T& only) : _first(only), _second(_first) {}
    Owner(Life first, Life second) : _first(first), _second(second) {}

    bool IsAlive() const { return _first.IsAlive() && _second.IsAlive(); }

private:
    Life _first;
    Life _second;
};

// Wraps a callback for code that knows nothing of owners, such as the platform's services.
template <class Callback>
auto Owned(Owner owner, Callback callback) {
    return [owner, callback](auto&&... args) mutable {
        if (owner.IsAlive()) callback(static_cast<decltype(args)>(args)...);
    };
}

}  // namespace qv
