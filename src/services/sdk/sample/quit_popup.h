#pragma once

#include "engine/core/input.h"
#include "engine/scene/component.h"

namespace qv::QZ {

// The sample menu's quit question, which Back dismisses.
class QuitPopup : public Component {
private:
    void OnCreate() override {
        EveryFrame([this] {
            if (Input().TakeKeyDown(Key::Back)) SetActive(false);
        });
    }
};

}  // namespace qv::QZ
