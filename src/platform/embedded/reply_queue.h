#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace qv {

// Holds a service's callbacks back until the next frame, as a network would.
class ReplyQueue {
public:
    void Post(std::function<void()> reply) { _replies.push_back(std::move(reply)); }

    template <class... Parameters, class... Arguments>
    void Answer(std::function<void(Parameters...)> callback, Arguments... arguments) {
        if (callback) Post([callback = std::move(callback), arguments...] { callback(arguments...); });
    }

    void Deliver() {
        for (const auto& reply : std::exchange(_replies, {})) reply();
    }

private:
    std::vector<std::function<void()>> _replies;
};

}  // namespace qv
