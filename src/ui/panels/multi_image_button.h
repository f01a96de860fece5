#pragma once

#include <vector>

#include "engine/widgets/button.h"

namespace qv {

class Graphic;

// A button whose tint reaches every graphic on and under its target graphic.
class MultiImageButton : public Button {
private:
    void DoStateTransition(SelectionState state, bool isInstant) override;

    std::vector<Ref<Graphic>> _graphics;
};

}  // namespace qv
