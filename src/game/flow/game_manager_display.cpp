/*
 * Connects the play screen, the shooting field and the fighter by registering listeners.
 * AddUiEvent calls AddWarningEvent for those that feed the warning page. Ammunition is counted in
 * two places, the fighter's MoveNum and the row in BulletUi, and SpendAmmunition takes one from
 * both just as AddBullet adds one to both. The registration reaches through Display(), Fighter()
 * and Formation(), so the screen and the sub games must exist beforehand.
 */
#include "game/board/game_quarn_manager.h"
#include "game/flow/board_effects.h"
#include "game/flow/game_manager.h"
#include "shooter/bullets/bullet.h"
#include "shooter/bullets/bullet_manager.h"
#include "shooter/field/enemy.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"
#include "ui/panels/ui_setting.h"
#include "ui/play/ui_bonus_stage.h"
#include "ui/play/ui_bullet.h"
#include "ui/play/ui_fever_outline.h"
#include "ui/play/ui_play.h"
#include "ui/play/ui_slot_page.h"
#include "ui/play/ui_warning.h"

namespace qv {

void GameManager::AddUiEvent() {
    Ui_Play& display = *Display();
    Game_SkarnManager& field = *Game_SkarnMgr;
    display.SlotPage->OnSelectSkill.AddListener(field, [this](SkillType skill) { GrantSkill(skill); });
    display.SlotPage->OnFinishSelectSkill.AddListener(field, [this] { FinishSlotMachine(); });
    display.OnContinueGame.AddListener(field, [this] { AskForContinueAdvert(); });
    if (display.SettingPage)
        display.SettingPage->OnChangePlayerLevel.AddListener(field, [this] { ApplyFighterLevel(); });
    display.OnClickUfo.AddListener(field, [this] { OpenSlotMachine(); });
    display.BonusPage->OnShowSpaceShip.AddListener(field, [&display] { FollowUfoWithSparkle(*display.BonusPage); });
    AddWarningEvent();

    field.BulletMgr->OnCreateBullet.AddListener(field, [this](const Bullet& bullet) { SpendAmmunition(bullet); });
    field.OnShowBonusStage.AddListener(field, [this] { ShowTimedUfo(); });
    Fighter().OnEnmptyBullet.AddListener(field, [this] { ReportEmptyAmmunition(); });
    // The clock is set from IsStop each time this runs, so a hold placed elsewhere through
    // HoldFeverClock lasts only until then unless the fighter is stopped too.
    field.EveryFrame([this] { HoldFeverClock(Fighter().IsStop); });
    AddContinueAdvertEvent();
    // The origin is measured from a board cell; OpenGame and OpenTutorial both initialise the
    // board before they call this method.
    display.BulletUi->BulletStartPos = AmmunitionOrigin();
}

void GameManager::AddWarningEvent() {
    const Ref<Ui_Warning> page = Display()->WarningPage;
    const auto warn = [page](const EnemyData& enemy) { page->ShowWarning(enemy, true); };
    Formation().OnSpeedUp.AddListener(page, warn);
    Formation().OnHpUp.AddListener(page, warn);
    Formation().OnCreateIronBlock.AddListener(page, warn);
    Formation().OnIceBulletFire.AddListener(page, [warn](const Enemy& enemy) { warn(enemy.EnemyCharacteristic); });
    Formation().OnShowWarning.AddListener(page, [this, page](bool isNear) {
        constexpr int kAmmunitionToSpare = 10;
        if (!isNear) return page->CloseTapTap();
        // With 10 units left the page receives false, with 11 true.
        page->ShowTapTap(Fighter().MoveNum > kAmmunitionToSpare);
    });
}

void GameManager::SpendAmmunition(const Bullet& bullet) {
    Player& fighter = Fighter();
    // A bullet of another type than the fighter's present one costs nothing, nor does one whose
    // fire data leaves IsDeleteUiBullet unset.
    if (bullet.FireData.BulletDataType != fighter.GetBulletType() || !bullet.FireData.IsDeleteUiBullet) return;
    if (fighter.IsFever || fighter.MoveNum <= 0) return;
    --fighter.MoveNum;
    Display()->BulletUi->DeleteBullet();
}

void GameManager::ReportEmptyAmmunition() {
    // The flag is raised and its old value tested in one step, so repeated reports during one
    // shortage add no second wait or notice. Once MoveNum rises above zero the wait lowers the
    // flag, which the notice's condition reads.
    if (std::exchange(Game_SkarnMgr->IsBulletEmpty, true)) return;
    const auto isRefilled = [this] { return Fighter().MoveNum > 0; };
    GlobalFrames().When(Game_SkarnMgr, isRefilled, [this] { Game_SkarnMgr->IsBulletEmpty = false; });
    ShowEmptyNotice(*Game_QuarnMgr, [field = Game_SkarnMgr] { return field && field->IsBulletEmpty; });
}

void GameManager::AddPlayerSubscribe() {
    Fighter().IsFever.Subscribe(Game_SkarnMgr, [this](bool isFever) {
        Display()->FeverOutline->IsFever = isFever;
        SetFeverBackdrop(isFever);
    });
}

}  // namespace qv
