#pragma once

#include <vector>

#include "engine/reactive/subscription.h"

namespace qv {

namespace detail {

// The part of an event that does not depend on its arguments.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    void RemoveAllListeners();
    bool HasListeners() const { return _listeners && !_listeners->empty(); }

protected:
    using Listeners = std::vector<std::shared_ptr<Task>>;
    Subscription Add(std::shared_ptr<Task> listener);

    // Shared with every invocation under way, and copied only when it changes during one.
    std::shared_ptr<Listeners> _listeners;
};

}  // namespace detail

// Calls its listeners in the order they were added. An invocation runs over the listeners it began with, so they may
// add or remove listeners, raise the event again or destroy it. A cancelled or orphaned listener is never called.
template <class... Args>
class Event : public detail::ListenerList {
public:
    using Callback = std::function<void(Args...)>;

    Subscription AddListener(Owner owner, Callback callback) {
        return Add(std::make_shared<Listener>(owner, std::move(callback)));
    }

    void Invoke(Args... args) const {
        const auto snapshot = _listeners;
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (listener->IsLive()) static_cast<Listener&>(*listener).callback(args...);
        }
    }

private:
    struct Listener : Task {
        Listener(Owner owner, Callback function) : Task(owner), callback(std::move(function)) {}
        Callback callback;
    };
};

extern template class Event<>;
extern template class Event<bool>;

}  // namespace qv
