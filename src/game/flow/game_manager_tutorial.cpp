/*
 * Runs the lesson on a prepared 5x5 board, whatever board type was asked for; that type is handed
 * to Game_TutorialMgr. Tutorial creates the managers and waits for the fighter's move to finish,
 * then OpenTutorial lays the tiles, registers the listeners, sets up stage 1 and hands over to
 * StartTutorial. No listener for a finished stage is registered here, so an empty formation does
 * not lead to a next stage.
 */
#include "engine/reactive/timers.h"
#include "engine/text/text.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/fade.h"
#include "game/flow/game_manager.h"
#include "game/tutorial/game_tutorial.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"
#include "ui/play/ui_background.h"
#include "ui/play/ui_play.h"
#include "ui/ui_manager.h"

namespace qv {
namespace {

// Swipes right, up, left, down and right merge these into one tile, each merge larger than the last.
constexpr BlockData kLessonBlocks[] = {{2, 2, 1}, {2, 2, 3}, {4, 0, 4}, {8, 0, 2}, {16, 4, 0}, {32, 4, 4}};

void BuildLessonBoard(Game_QuarnManager& board) {
    board.SetQuarnType(Game_QuarnTypeTag::Game_5x5);
    board.IsTutorial = true;
    board.InitQuarn();
    board.SetInputLockAll(true);
    // Taken by themselves the tiles go: right, 2 + 2 = 4 in column 4; up, 4 + 4 = 8; left, 8 + 8 =
    // 16; down, 16 + 16 = 32; right, 32 + 32 = 64. Changing the place of one tile can break the
    // chain.
    for (const BlockData& block : kLessonBlocks) board.CreateNewBlock(block.Number, block.Row, block.Column);
}

void ShowLessonTitle(Ui_Play& display) {
    display.SetActive(true);
    display.StageText->SetText("HOW TO PLAY");
    display.NowStageText->SetText("TUTORIAL");
    display.ShowStageText(Globals.GameStartDelay);
}

}  // namespace

void GameManager::Tutorial(Game_QuarnTypeTag boardType) {
    CreateSubGames();
    // StageSetup later takes the existence of this manager as the sign to read the ordinary maps.
    Game_TutorialMgr = _gameTutorial.Instantiate<Game_Tutorial>();
    Game_TutorialMgr->GameQuarnType = boardType;

    Game_SkarnMgr->InitSkarn(PlayerType::Player1);
    Fighter().SetPlayerData(PlayerType::Player1, 1);
    Fighter().HitRate = 100;
    UiMgr().SetActive(false);
    Game_SkarnMgr->OnFinishPlayerFinishMove.AddListener(Game_SkarnMgr, [this] { OpenTutorial(); });
}

void GameManager::OpenTutorial() {
    constexpr int kAmmunition = 60;
    constexpr float kFirstLessonPause = 0.5f;
    UiMgr().SetActive(true);
    ShowLessonTitle(*Display());
    Display()->OnSkipTutorial.AddListener(Game_TutorialMgr, [this] { Game_TutorialMgr->OnTutorialEnd.Invoke(); });

    BuildLessonBoard(*Game_QuarnMgr);
    Game_TutorialMgr->Game_QuarnMgr = Game_QuarnMgr;
    Game_TutorialMgr->Game_SkarnMgr = Game_SkarnMgr;
    DOFadeSubGame(1, kFadeSeconds);

    AddQuarnEvent(Fighter());
    AddSkillEvent(Fighter());
    AddScoreEvent();
    AddUiEvent();
    AddTutorialEvent();
    AddPlayerSubscribe();

    for (int i = 0; i < kAmmunition; ++i) AddBullet();
    StageSetup(1);
    Game_TutorialMgr->StartTutorial(Globals.NextStageDelay + kFirstLessonPause);
    PlayStageSound();
}

void GameManager::AddTutorialEvent() {
    constexpr float kSecondsPerUnit = 0.2f;
    Game_Tutorial& tutorial = *Game_TutorialMgr;
    tutorial.OnAddBullet.AddListener(tutorial, [this](int units) {
        // 5 units become 5 calls of AddBullet spaced by 0.2 seconds, not one lump credit.
        Repeat(Game_TutorialMgr, kSecondsPerUnit, units, [this](int) { AddBullet(); });
    });
    tutorial.OnSetFever.AddListener(tutorial, [this](bool isHeld) { HoldFeverClock(isHeld); });

    const auto backdrop = UiMgr().BackgroundUi;
    tutorial.OnBackgroundStop.AddListener(backdrop, [backdrop] { backdrop->SetSpeed(0); });
    tutorial.OnBackgroundReset.AddListener(backdrop, [backdrop] { backdrop->ResetSpeed(); });
}

}  // namespace qv
