#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/reactive/subscription.h"

namespace qv {

// What a routine awaits: `co_await Wait{2}` for scaled seconds, `co_await Wait{}` for the next frame.
struct Wait : std::suspend_always {
    Wait() = default;
    Wait(float waitSeconds) : seconds(waitSeconds) {}
    float seconds = 0;
};

// The result of a function that waits across frames. It does nothing until it is given to StartRoutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        Wait await_transform(Wait wait) { return lastWait = wait; }

        Wait lastWait;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class RoutineRunner;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

// Runs the routine up to its first wait at once, and the rest for as long as `owner` lives.
Subscription StartRoutine(Owner owner, Routine routine);

}  // namespace qv
