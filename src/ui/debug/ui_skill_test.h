#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qv {

class Button;
class TextInput;

// A button for every skill. The game manager wires them.
class Ui_SkillTest : public Component {
public:
    Ref<Object> SkillBtnObj;
    // In the order of SkillType.
    std::vector<Ref<Button>> SkillBtns;
    Ref<TextInput> SkillLevelInput;

private:
    void OnCreate() override;
};

}  // namespace qv
