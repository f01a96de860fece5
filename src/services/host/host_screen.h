#pragma once

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace qv {

// A screen of the host's services. It lies over the game and takes all input until it is closed, as Back does too.
class HostScreen : public Component {
public:
    Event<> OnClosed;

    void Close();

private:
    void OnCreate() override;
};

}  // namespace qv
