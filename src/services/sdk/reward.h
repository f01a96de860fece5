#pragma once

#include "engine/scene/component.h"
#include "platform/http.h"

namespace qv::QZ {

// One request to the reward server. It removes itself when the request ends, and cancels it when it goes first.
class Reward : public Component {
public:
    void connect(const std::string& uuid, const std::string& gameid, std::function<void(const std::string&)> callback);

private:
    std::unique_ptr<HttpCall> _call;
};

}  // namespace qv::QZ
