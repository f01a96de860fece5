/*
 * Swaps the paused game for another screen and back again. Leaving hides the game and the pause
 * page and, except for the tips list, lets time run; returning stops time and shows both again.
 * Globals.IsPauseGame is not touched on the way, so the game still counts as paused under an
 * overlay. The shop may also be opened from an upgrade screen, and _isClickGoldBtn with
 * _prevMenuType then remembers which one to reopen.
 */
#include "ui/panels/ui_setting.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/widgets/button.h"
#include "foundation/data/globals.h"
#include "foundation/media/audio_manager.h"
#include "game/flow/game_manager.h"
#include "ui/menu/main_ui_btn_type.h"
#include "ui/panels/ui_game_tip.h"
#include "ui/panels/ui_option.h"
#include "ui/panels/ui_penelty_panel.h"
#include "ui/panels/ui_tutorial_panel.h"
#include "ui/upgrade/ui_fighter_rotation.h"
#include "ui/upgrade/ui_shop.h"
#include "ui/upgrade/ui_skill.h"

namespace qv {

using enum MainUiBtnType;

void Ui_Setting::WireUpgradeScreens() {
    _fighterUi->OnClickBackBtnOrEscKeyInPlay.AddListener(this, [this] { OnClickBackBtn(FighterBtns); });
    _skillUi->OnClickBackBtnOrEscKeyInPlay.AddListener(this, [this] { OnClickBackBtn(SkillBtn); });
    _fighterUi->OnClickGoldAddBtn.AddListener(this, [this] { OnClickAddGoldBtn(FighterBtns); });
    _skillUi->OnClickGoldAddBtn.AddListener(this, [this] { OnClickAddGoldBtn(SkillBtn); });
    _shopUi->OnClickBackBtnOrEscKeyInPlay.AddListener(this, [this] { CloseShop(); });
}

void Ui_Setting::WireOptions() {
    const Ref<Ui_GameTip> tips = _optionUi->TipUi;
    _optionUi->OnShowTutorial.AddListener(this, [this, tips] {
        // Hides the game without starting time, which stays at 0 while the tips are read.
        SetActiveGame(false);
        tips->SetTip();
        tips->SetActive(true);
    });
    tips->OnCloseTip.AddListener(this, [this, tips] {
        SetActiveGame(true);
        tips->SetActive(false);
    });
    _optionUi->OnChangeLanguage.AddListener(this, [this] {
        // A fighter screen that has not awoken yet is skipped.
        if (_fighterUi->IsAwake) _fighterUi->SetText();
        _skillUi->SetText();
        _peneltyPanel->SetText();
    });
}

// The pages slide, so time runs for them as for the other overlays.
void Ui_Setting::WireHowToPlay() {
    _optionUi->OnShowHowToPlay.AddListener(this, [this] {
        SetActiveGame(false);
        Time::SetScale(Globals.GameTimeScale);
        _howToPlayUi->ShowTutorial();
    });
    // The panel's own listener on this button closes the pages; this one only brings back the game
    // and the pause page.
    _howToPlayUi->_pageBackBtn->OnClick.AddListener(this, [this] { ReturnFromOverlay(); });
    _howToPlayUi->OnClickTutorialOkBtn.AddListener(this, [this] { ReturnFromOverlay(); });
    // The play display is hidden under the pages, so they take the Back key themselves.
    _howToPlayUi->Frames().Subscribe({this, _howToPlayUi}, [this] {
        if (!Globals.IsChangeScene && Input().TakeKeyDown(Key::Back)) CloseHowToPlay();
    });
}

void Ui_Setting::CloseHowToPlay() {
    // The Back key raises no button event, so both halves of the back button's work are done here.
    _howToPlayUi->CloseTutorial(false);
    ReturnFromOverlay();
}

// Overlays animate, so time runs for them while the game is hidden and stopped.
void Ui_Setting::LeaveForOverlay() {
    PlayClickSound();
    SetActiveGame(false);
    Time::SetScale(Globals.GameTimeScale);
}

void Ui_Setting::ReturnFromOverlay() {
    Time::SetScale(0);
    SetActiveGame(true);
}

void Ui_Setting::OnClickUpgradeElementBtn(MainUiBtnType btn) {
    LeaveForOverlay();
    // Moves the run's money before the screen opens and its level-up buttons are checked.
    Globals.MoveNowMoneyOfUserMoney();
    if (btn == FighterBtns) {
        _fighterUi->SetActive(true);
        _fighterUi->CheckLevelupBtnActive();
    } else if (btn == SkillBtn) {
        _skillUi->SetActive(true);
        _skillUi->CheckLevelupBtnActive();
    } else if (btn == ShopBtn) {
        _shopUi->SetActive(true);
    }
}

void Ui_Setting::OnClickBackBtn(MainUiBtnType btn) {
    ReturnFromOverlay();
    // Leaving an upgrade screen by hand ends any way back from the shop.
    _isClickGoldBtn = false;
    HideUpgradeScreen(btn);
}

void Ui_Setting::OnClickAddGoldBtn(MainUiBtnType btn) {
    OnClickUpgradeElementBtn(ShopBtn);
    // Set after the shop is opened and read by CloseShop. From the fighter screen, this stores
    // FighterBtns, so closing the shop opens that screen again.
    _prevMenuType = btn;
    _isClickGoldBtn = true;
    HideUpgradeScreen(btn);
}

void Ui_Setting::HideUpgradeScreen(MainUiBtnType btn) const {
    // Other values, such as ShopBtn, hide nothing here.
    if (btn == FighterBtns) {
        _fighterUi->CheckLevelupBtnActive();
        _fighterUi->SetActive(false);
    } else if (btn == SkillBtn) {
        _skillUi->CheckLevelupBtnActive();
        _skillUi->SetActive(false);
    }
}

void Ui_Setting::CloseShop() {
    ReturnFromOverlay();
    _shopUi->SetActive(false);
    // Hides the game again right after ReturnFromOverlay has shown it, and sets time running for
    // the reopened screen. The flag is cleared only after this test has read it.
    if (_isClickGoldBtn) OnClickUpgradeElementBtn(_prevMenuType);
    _isClickGoldBtn = false;
}

}  // namespace qv
