#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "foundation/core/events.h"

namespace qv {

class Button;
class Text;

// The base of a screen with a carousel of three items, of which the middle one can be levelled up.
class Ui_ShopModel_Rotation : public Component {
public:
    static constexpr Vec3 kSideScale{0.4f, 0.4f, 1};
    static constexpr float kSideAlpha = 0.5f;

    Ref<Object> ItemBtnParent;
    Ref<Object> NotHaveCoinPanel;
    Ref<Button> _backBtn;
    Ref<Button> _leftMoveBtn;
    Ref<Button> _rightMoveBtn;
    Ref<Button> _levelupBtn;
    Ref<Text> _moneyText;
    Ref<Text> _fighterLevelText;
    Ref<Text> _levelupEffectText;
    Event_Default OnClickBackBtnOrEscKeyInPlay;

    // 1 moves every slot to the right, anything else to the left.
    virtual void RotateItem(int dir);
    virtual void SetItemInfo() {}
    virtual void SetText();
    virtual void CheckLevelupBtnActive();
    // The caller animates and destroys it.
    Text& CreateLevelupEffect(Vec3 position) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    Object& CenterSlot() const;

    Ref<Text> _levelUpText;
    // Left, centre, right. They keep their pictures and change places.
    std::vector<Ref<Button>> _itemSlot;
    std::vector<SpritePtr> _itemSprite;
    int _nowItemIdx = 0;
    int _levelupMoney = 0;
    // The scene's texts, to which the amounts are appended.
    std::string _levelUpStr;
    std::string _moneyStr;

private:
    int Wrapped(int idx) const;
    void WireArrow(Button& arrow, int step);
    void FillSlots();
};

}  // namespace qv
