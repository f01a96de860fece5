/*
 * Runs the fighter upgrade screen on top of the shared rotating model: it shows the chosen
 * fighter, sells level-ups and animates the glow. SetItemInfo is the common refresh that enabling,
 * SetText and a purchase all lead to, and it also saves the choice. The price is worked out by
 * SetLevelupBtnText and kept in _levelupMoney, which the tint, the press and the payment then
 * share. The glow runs on two subscriptions, one for the rest after a turn and one for the steady
 * beat.
 */
#include "ui/upgrade/ui_fighter_rotation.h"

#include <fmt/format.h>
#include "engine/reactive/timers.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/tween/motion.h"
#include "engine/widgets/button.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "services/games/achievement_manager.h"
#include "services/games/gpgs_ids.h"
#include "ui/screen_input.h"
#include "ui/upgrade/ui_status.h"
#include "ui/upgrade/upgrade_screen.h"

namespace qv {

void Ui_FighterRotation::OnCreate() {
    Ui_ShopModel_Rotation::OnCreate();
    IsAwake = true;
}

void Ui_FighterRotation::OnStart() {
    // Set before the base class starts, so that it finds the saved fighter's index in place.
    _nowItemIdx = Index(UserData.PlayerType);
    SetParagraph(*_fighterUpgradeInfoText, Localized(0, "fighter_upgrade_info"));
    Ui_ShopModel_Rotation::OnStart();
    OnClickInScene(*_levelupBtn, this, [this] { PressLevelup(); });
    OnClickInScene(*_goldAddBtn, this, [this] { OpenShopFrom(GameSceneTag::Fighter, OnClickGoldAddBtn); });
    CheckLevelupBtnActive();
    SelectImgScaleUpDownObserver();
}

// As an overlay it is shown again and again, and a cloud load may have replaced the level in between.
void Ui_FighterRotation::OnEnable() {
    // An enable that comes before the slots exist has no fighter to show and is passed over.
    if (!_itemSlot.empty()) SetItemInfo();
}

void Ui_FighterRotation::SetText() {
    Ui_ShopModel_Rotation::SetText();
    SetParagraph(*_fighterUpgradeInfoText, Localized(0, "fighter_upgrade_info"));
    _fighterStatus->SetElementText();
    SetItemInfo();
}

void Ui_FighterRotation::SetItemInfo() {
    const int level = UserData.PlayerLevel[_nowItemIdx];
    _fighterLevelText->SetText(fmt::format("LV.{}", level));
    _fighterNameAndLevel->SetText(fmt::format("<color=#FFDE00>{}</color>", Localized(_nowItemIdx, "fighter_name")));
    _fighterInfo->SetText(WithLineBreaks(Localized(_nowItemIdx, "fighter_info")));
    _fighterStatus->SetDamage(_nowItemIdx, level);
    _fighterStatus->SetSkillSlot(_nowItemIdx, level);
    _fighterStatus->SetBulletNum(_nowItemIdx, level);
    // The price must be worked out first, because the call below tints the button by it.
    SetLevelupBtnText();
    CheckLevelupBtnActive();
    UserData.PlayerType = static_cast<PlayerType>(_nowItemIdx);
    ResourceManager::GetInstance().SaveUserData();
}

bool Ui_FighterRotation::IsMaxLevel() const {
    // A level above the maximum, should one be loaded, counts as the maximum too.
    return UserData.PlayerLevel[_nowItemIdx] >= Globals.MaxFighterLevel;
}

void Ui_FighterRotation::SetLevelupBtnText() {
    // No price is looked up at the highest level; CheckLevelupBtnActive gives the button its look
    // there.
    if (IsMaxLevel()) return;
    _levelupMoney = TextManager::GetInstance().GetPlayerLevelupCost(_nowItemIdx, UserData.PlayerLevel[_nowItemIdx]);
    _levelUpText->SetText(_levelUpStr + std::to_string(_levelupMoney));
    _levelupBtn->SetInteractable(true);
}

void Ui_FighterRotation::CheckLevelupBtnActive() {
    if (IsMaxLevel()) return ShowLevelMax(*_levelupBtn, *_levelUpText);
    TintByPrice(*_levelupBtn, _levelupMoney);
}

void Ui_FighterRotation::PressLevelup() {
    // Buy checks neither money nor level itself, so it is handed over as the action to run and
    // should not be called directly.
    PressLevelupFor(_levelupMoney, *NotHaveCoinPanel, _disableCoinPanelDisposable, [this] { Buy(); });
}

void Ui_FighterRotation::Buy() {
    AchievementManager::GetInstance().ApplyAchievement(GPGSIds::achievement_6);
    // Paid before SetItemInfo runs, since that replaces _levelupMoney with the price of the next
    // level.
    PayFor(Purchase::Fighter, _levelupMoney);
    ++UserData.PlayerLevel[_nowItemIdx];
    ResourceManager::GetInstance().SaveUserData();
    PlayLevelupSound();
    SetItemInfo();
    Celebrate();
}

void Ui_FighterRotation::Celebrate() const {
    ThrowConfetti(*this, CenterSlot());
    Object& text = CreateLevelupEffect(CenterSlot().Position()).Self();
    // Each level-up creates its own text, and the end of its rise is what destroys it.
    TweenAnchoredY(text, text.AnchoredPosition().y + kLevelupTextRise, kLevelupTextSeconds).OnComplete(text, [&text] {
        text.Destroy();
    });
}

void Ui_FighterRotation::RotateItem(int dir) {
    Ui_ShopModel_Rotation::RotateItem(dir);
    DoSelectEffect();
}

void Ui_FighterRotation::DoSelectEffect() {
    constexpr Vec3 kStartScale{3, 3, 1};
    constexpr float kShrinkSeconds = 0.8f;
    constexpr float kRestSeconds = 0.3f;

    Object& glow = _selectImg->Self();
    // A second turn may come before the first effect is over. The scale tween sits on the object
    // and the fade on the image, so both are cleared, and both timers stop too, or an old beat
    // would resize the glow while it shrinks.
    KillTweens(glow);
    KillTweens(*_selectImg);
    _scaleUpIntervalDisposable.Cancel();
    _selectEffectTimerDisposable.Cancel();
    glow.SetLocalScale(kStartScale);
    _selectImg->Tint = WithAlpha(kWhite, 0);

    TweenFade(*_selectImg, 1, kShrinkSeconds);
    // The glow shrinks from 3 to 1.8 in 0.8 seconds and rests for 0.3, so the beat is started
    // again 1.1 seconds after the turn.
    TweenScale(glow, kGlowScale, kShrinkSeconds).OnComplete(this, [this] {
        _selectEffectTimerDisposable = After(this, kRestSeconds, [this] {
            _selectImg->Tint = kWhite;
            SelectImgScaleUpDownObserver();
        });
    });
}

void Ui_FighterRotation::SelectImgScaleUpDownObserver() {
    constexpr float kBeatSeconds = 0.5f;
    // Both OnStart and the end of the select effect come here, and only one beat may run at a
    // time.
    _scaleUpIntervalDisposable.Cancel();
    _scaleUpIntervalDisposable = Every(this, kBeatSeconds, [this, isSwollen = false]() mutable {
        // The flag lives in the callback, so a restarted beat swells first. A tween lasts exactly
        // one beat, taking the glow to 2 and then back to 1.8.
        isSwollen = !isSwollen;
        TweenScale(_selectImg->Self(), isSwollen ? Vec3(2, 2, 1) : kGlowScale, kBeatSeconds);
    });
}

}  // namespace qv
