#pragma once

#include "ui/upgrade/ui_shop_model_rotation.h"

namespace qv {

class Image;
class Ui_Status;

// Chooses the fighter and sells its level-ups. A scene of its own, and an overlay of the pause page.
class Ui_FighterRotation : public Ui_ShopModel_Rotation {
public:
    static constexpr Vec3 kGlowScale{1.8f, 1.8f, 1};

    Ref<Text> _fighterNameAndLevel;
    Ref<Text> _fighterInfo;
    Ref<Text> _fighterUpgradeInfoText;
    // The glow behind the chosen fighter.
    Ref<Image> _selectImg;
    Ref<Ui_Status> _fighterStatus;
    Ref<Button> _goldAddBtn;
    Event_Default OnClickGoldAddBtn;
    bool IsAwake = false;

    void RotateItem(int dir) override;
    // Shows the fighter in the middle, and saves it as the player's choice.
    void SetItemInfo() override;
    void SetText() override;
    void CheckLevelupBtnActive() override;

    void SetLevelupBtnText();
    bool IsMaxLevel() const;
    void DoSelectEffect();
    void SelectImgScaleUpDownObserver();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void PressLevelup();
    void Buy();
    void Celebrate() const;

    Subscription _selectEffectTimerDisposable;
    Subscription _scaleUpIntervalDisposable;
    Subscription _disableCoinPanelDisposable;
};

}  // namespace qv
