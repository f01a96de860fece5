#pragma once

#include "engine/scene/component.h"

namespace qv::QZ {

// Brings up the long-lived managers behind the splash, and then chooses the first real scene.
class Initializer : public Component {
private:
    void OnStart() override;
};

}  // namespace qv::QZ
