#pragma once

#include "engine/scene/component.h"

namespace qv {

class Button;
class Text;
enum class MainUiBtnType;

// Takes the price of unlocking a board, on confirmation. No board is locked at present, so nothing opens it.
class Ui_UnlockPanel : public Component {
public:
    Ref<Text> UnlockText;
    Ref<Button> NoBtn;
    Ref<Button> YesBtn;

    void ShowUnlockPanel(MainUiBtnType btnType);

private:
    void OnCreate() override;

    MainUiBtnType _selectBtnType{};
};

}  // namespace qv
