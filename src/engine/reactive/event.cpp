/*
 * Changes the listener list behind an Event in place while nobody else holds it, and otherwise
 * leaves the old vector to the invocations looping over it.
 */
#include "engine/reactive/event.h"

namespace qv {

void detail::ListenerList::RemoveAllListeners() {
    if (_listeners.use_count() == 1) {
        _listeners->clear();
    } else {
        _listeners.reset();
    }
}

Subscription detail::ListenerList::Add(std::shared_ptr<Task> listener) {
    if (!_listeners) _listeners = std::make_shared<Listeners>();
    if (_listeners.use_count() > 1) _listeners = std::make_shared<Listeners>(*_listeners);
    // After the copy, so that no running loop loses an element.
    std::erase_if(*_listeners, [](const auto& other) { return !other->IsLive(); });
    return Subscription(_listeners->emplace_back(std::move(listener)));
}

template class Event<>;
template class Event<bool>;

}  // namespace qv
