#pragma once

#include "ui/upgrade/ui_shop_model1.h"

namespace qv {

class Ui_SkillInfo;

// Sells level-ups of a skill drawn at random. A scene of its own, and an overlay of the pause page.
class Ui_Skill : public Ui_ShopModel1 {
public:
    Ref<Ui_SkillInfo> SkillInfo;
    Ref<Text> SkillUpgradeInfoText;
    Ref<Button> GoldAddBtn;
    Event_Default OnClickGoldAddBtn;

    void CheckLevelupBtnActive() override;
    void SetInfoPage(int idx) override;
    void SetText() override;
    void RandomSkillLevelup();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void ShowLevels();
    void PressLevelup();
    void Buy();
    void Celebrate(int skill);

    Subscription _disableCoinPanelDisposable;
};

}  // namespace qv
