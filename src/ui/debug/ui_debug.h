#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/events.h"

namespace qv {

class Button;
class Text;
class TextInput;
class Toggle;

// The debug panel: a scene of its own, and an overlay of the pause page.
class Ui_Debug : public Component {
public:
    Ref<Button> BackBtn;
    Ref<Button> MoneyX10K_Btn;
    Ref<Button> MoneyX100K_Btn;
    Ref<Button> TimeX1;
    Ref<Button> TimeX2;
    Ref<Button> TimeX3;
    Ref<Button> ResetBtn;
    Ref<Button> AllStageClearBtn;
    Ref<Button> PlayerX1;
    Ref<Button> PlayerX1_5;
    Ref<Button> PlayerX2;
    Ref<TextInput> StageInputField;
    Ref<TextInput> SlotStageInputfield;
    Ref<TextInput> UfoTimeInputField;
    Ref<Text> MoneyText;
    Ref<Toggle> BulletLimitToggle;
    Ref<Toggle> Bullet2xToggle;
    Ref<Toggle> ShowEnemyHpToggle;
    Ref<Toggle> StageGoldToggle;
    Ref<Toggle> RemoveAdsToggle;
    Ref<Object> SkillBtnParent;
    // In the order of SkillType.
    std::vector<Ref<Button>> SkillBtns;

    Event_Skill OnClickSkillBtn;

private:
    void OnStart() override;
    void WireSwitches();
    void WireButtons();
    void WireInputs();
    void Close() const;
};

}  // namespace qv
