/*
 * Turns a carousel of fighters and handles the wallet label, the coin notice and the ways out
 * around it. _nowItemIdx names the fighter in the middle, while _itemSlot holds the buttons in
 * their order on screen. An arrow changes both, the index by its step and the slots the opposite
 * way, and then calls SetItemInfo, which a derived screen fills in. The sprites are assigned once,
 * in FillSlots, and afterwards travel with their buttons.
 */
#include "ui/upgrade/ui_shop_model_rotation.h"

#include <algorithm>
#include "engine/core/input.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/tween/motion.h"
#include "engine/widgets/button.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"
#include "ui/screen_input.h"
#include "ui/upgrade/upgrade_screen.h"

namespace qv {

void Ui_ShopModel_Rotation::OnCreate() {
    _levelUpText = _levelupBtn->Self().FindInChildren<Text>(Search::All);
    _levelUpStr = _levelUpText->GetText();
    // Kept before ShowWalletIn starts to write amounts into the same label.
    _moneyStr = _moneyText->GetText();
    _itemSprite = ResourceManager::GetInstance().LoadFighter();
    _nowItemIdx = Index(UserData.PlayerType);
    SetCoinNoticeText(*NotHaveCoinPanel);
}

void Ui_ShopModel_Rotation::OnStart() {
    ShowWalletIn(*_moneyText, _moneyStr);
    OnClickInScene(*_backBtn, this, [this] {
        PlayClickSound();
        NotHaveCoinPanel->SetActive(false);
        LeaveUpgradeScreen(OnClickBackBtnOrEscKeyInPlay);
    });
    EveryFrame([this] {
        if (Input().IsPointerDown()) NotHaveCoinPanel->SetActive(false);
    });
    WireArrow(*_leftMoveBtn, -1);
    WireArrow(*_rightMoveBtn, 1);
    FillSlots();
    SetItemInfo();
    OnBackKeyInScene(*this, [this] {
        // The first press only dismisses the notice; the next one leaves.
        if (NotHaveCoinPanel->IsActiveSelf()) return NotHaveCoinPanel->SetActive(false);
        LeaveUpgradeScreen(OnClickBackBtnOrEscKeyInPlay);
    });
}

// A run keeps the fighter it began with.
void Ui_ShopModel_Rotation::WireArrow(Button& arrow, int step) {
    if (IsPlayScene()) return arrow.SetInteractable(false);
    OnClickInScene(arrow, this, [this, step] {
        PlayClickSound();
        // The right arrow adds 1 and moves the slots left, which brings the right-hand neighbour
        // to the middle. The index changes before SetItemInfo, so an override sees the new
        // fighter.
        _nowItemIdx = Wrapped(_nowItemIdx + step);
        RotateItem(-step);
        SetItemInfo();
    });
}

int Ui_ShopModel_Rotation::Wrapped(int idx) const {
    const int count = static_cast<int>(_itemSprite.size());
    // Adding count first keeps the remainder from going negative: with 3 sprites, -1 gives 2 and 3
    // gives 0. The list must not be empty.
    return (idx + count) % count;
}

void Ui_ShopModel_Rotation::FillSlots() {
    _itemSlot = ItemBtnParent->FindAllInChildren<Button>(Search::All);
    // Starts one before the middle: for fighter 0 of 3 the slots get 2, 0 and 1. Index and
    // pictures stay in step through the turns when there are as many sprites as slots.
    int item = _nowItemIdx - 1;
    for (const auto& slot : _itemSlot) {
        slot->TargetGraphic->Sprite = _itemSprite[Wrapped(item++)];
        slot->SetActive(true);
    }
    CenterSlot().SetLocalScale(Globals.FighterSceneCenterScale);
}

Object& Ui_ShopModel_Rotation::CenterSlot() const {
    // Valid only after FillSlots; at() throws while the list is empty.
    return _itemSlot.at(1)->Self();
}

void Ui_ShopModel_Rotation::RotateItem(int dir) {
    constexpr float kTurnSeconds = 0.5f;
    std::vector<Vec2> places;
    for (const auto& slot : _itemSlot) {
        // Finishes a turn still under way, so that the places noted are resting places and not
        // points along the path.
        CompleteTweens(slot->Self());
        places.push_back(slot->Self().AnchoredPosition());
    }
    // Taken before the list is rotated, after which CenterSlot returns a different button.
    Object& oldCenter = CenterSlot();
    TweenScale(oldCenter, kSideScale, kTurnSeconds);
    _fighterLevelText->SetActive(false);

    // For dir 1, left, centre, right becomes right, left, centre. Each button then moves to the
    // place of its new index, so the old right one crosses over to the left.
    std::rotate(_itemSlot.begin(), dir == 1 ? _itemSlot.end() - 1 : _itemSlot.begin() + 1, _itemSlot.end());
    for (std::size_t i = 0; i < _itemSlot.size(); ++i) {
        Object& slot = _itemSlot[i]->Self();
        const Tween move = TweenAnchored(slot, places[i], kTurnSeconds);
        if (&slot == &oldCenter) move.OnComplete(this, [this] { _fighterLevelText->SetActive(true); });
        _itemSlot[i]->TargetGraphic->Tint = WithAlpha(kWhite, &slot == &CenterSlot() ? 1 : kSideAlpha);
    }
    TweenScale(CenterSlot(), Globals.FighterSceneCenterScale, kTurnSeconds);
}

void Ui_ShopModel_Rotation::SetText() {
    SetCoinNoticeText(*NotHaveCoinPanel);
}

void Ui_ShopModel_Rotation::CheckLevelupBtnActive() {
    // Here a short wallet disables the button itself; Ui_ShopModel1 only tints its button.
    _levelupBtn->SetInteractable(UserData.Money >= _levelupMoney);
}

Text& Ui_ShopModel_Rotation::CreateLevelupEffect(Vec3 position) const {
    return CopyLabel(*_levelupEffectText, Self(), position);
}

}  // namespace qv
