#pragma once

#include "engine/scene/component.h"

namespace qv {

class Ui_SlotPage;

// Spins the slot machine once, with every skill at its highest level.
class Ui_SlotTest : public Component {
public:
    Ref<Ui_SlotPage> SlotPage;

private:
    void OnStart() override;
};

}  // namespace qv
