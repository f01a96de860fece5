/*
 * Creates the two sub games and opens a run in two steps. GameStart hides the interface and waits
 * for OnFinishPlayerFinishMove, and OpenGame then initialises the board, registers the listeners
 * and starts the first stage. The listeners have to come before StartStage, since new enemies,
 * scores and the end of a stage are all followed through them.
 */
#include "engine/core/time.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/fade.h"
#include "game/flow/game_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"
#include "ui/debug/ui_debug.h"
#include "ui/play/ui_play.h"
#include "ui/play/ui_slot_page.h"
#include "ui/ui_manager.h"

namespace qv {

// Nothing of the last game carries over but its combo.
void GameManager::CreateSubGames() {
    IsGameOver = false;
    Globals.IsShowUfo = false;
    Globals.IsNextStageStop = false;
    _interlude = Interlude::None;
    // Left true from an earlier game, this would make EnableSkillButtons refuse every request to
    // enable.
    _isSlotOpen = false;
    Game_SkarnMgr = _gameSkarn.Instantiate<Game_SkarnManager>();
    Game_QuarnMgr = _gameQuarn.Instantiate<Game_QuarnManager>();
}

void GameManager::GameStart(Game_QuarnTypeTag boardType) {
    CreateSubGames();
    Game_QuarnMgr->SetQuarnType(boardType);
    Game_SkarnMgr->InitSkarn(UserData.PlayerType);
    UiMgr().SetActive(false);
    Game_SkarnMgr->OnFinishPlayerFinishMove.AddListener(Game_SkarnMgr, [this, boardType] { OpenGame(boardType); });
}

void GameManager::OpenGame(Game_QuarnTypeTag boardType) {
    OnGameStart.Invoke();
    UiMgr().SetActive(true);
    Game_QuarnMgr->InitQuarn();
    DOFadeSubGame(1, kFadeSeconds);

    AddQuarnEvent(Fighter());
    AddSkillEvent(Fighter());
    AddScoreEvent();
    AddUiEvent();
    AddPlayerSubscribe();
    if (const auto debugPanel = UiMgr().DebugUi) {
        debugPanel->OnClickSkillBtn.AddListener(Game_SkarnMgr, [this](SkillType skill) { OfferSkill(skill); });
    }

    CheckFinishStage();
    StartStage(true);
    // GiveHeadStart offers a skill, which needs the listener that AddUiEvent registered above.
    if (boardType == Game_QuarnTypeTag::Game_5x5) GiveHeadStart();
    Fighter().Frames().Subscribe(Game_SkarnMgr, [this] {
        // Time spent paused or after the fighter's death is not counted.
        if (Fighter().IsLife && !Globals.IsPauseGame) Globals.PlayTime += Time::Delta();
    });
    PlayStageSound();
}

void GameManager::GiveHeadStart() {
    constexpr int kAmmunition = 100;
    constexpr int kExtraBlocks = 10;
    // AddBullet stops at MaxBulletNumber, so fewer than 100 may be credited.
    for (int i = 0; i < kAmmunition; ++i) AddBullet();
    for (int i = 0; i < kExtraBlocks; ++i) Game_QuarnMgr->CreateNewBlock(kSmallestBlockNumber);
    OfferRandomSkill();
}

void GameManager::PlayStageSound() {
    AudioManager::GetInstance().Play(AudioSourceType::AUDIOSRC_BACKGROUND, AudioType::AUDIO_STAGE_CHANGE);
}

}  // namespace qv
