#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/lifetime.h"

namespace qv {

using Action = std::function<void()>;
using Condition = std::function<bool()>;

// Something that will call back later, until it is ended or its owner goes.
class Task {
public:
    explicit Task(Owner owner) : _owner(owner) { ++_count; }
    virtual ~Task() { --_count; }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    bool IsLive() const { return !_hasEnded && _owner.IsAlive(); }
    virtual void End() { _hasEnded = true; }

    // How many exist, for leak checks.
    static std::size_t Count() { return _count; }

private:
    static inline std::size_t _count = 0;
    Owner _owner;
    bool _hasEnded = false;
};

// Lets a listener, stream or timer be ended early. Dropping it ends nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Task> task) : _task(std::move(task)) {}

    bool IsActive() const {
        const auto task = _task.lock();
        return task && task->IsLive();
    }
    void Cancel() const {
        if (const auto task = _task.lock()) task->End();
    }

private:
    std::weak_ptr<Task> _task;
};

}  // namespace qv
