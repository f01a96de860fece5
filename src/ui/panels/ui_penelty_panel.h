#pragma once

#include "engine/scene/component.h"

namespace qv {

class Button;
class Text;

// Asks whether to give up the run. The pause page acts on OK.
class Ui_PeneltyPanel : public Component {
public:
    Ref<Button> OkBtn;
    Ref<Button> CancleBtn;

    void SetText();

private:
    void OnStart() override;

    Ref<Text> _proposeText;
};

}  // namespace qv
