/*
 * Connects the main menu's buttons, panels and back key to what they do, and shows the fighter.
 * OnStart collects the buttons and then runs the Wire methods, whose listeners lead to scene
 * changes, the stage panel or the option and tutorial panels. Two flags hold input back: _btnLock
 * for two seconds after a click on a main button, and _isChangeSelectStage from the choice of a
 * board until the stage panel has closed again. The back key goes through StepBack, which handles
 * one layer at a time.
 */
#include "ui/menu/ui_main.h"

#include "engine/reactive/timers.h"
#include "engine/text/text.h"
#include "engine/tween/motion.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"
#include "platform/device.h"
#include "platform/games_service.h"
#include "services/games/achievement_manager.h"
#include "services/games/gpgs_manager.h"
#include "services/sdk/start_route.h"
#include "ui/menu/ui_stage_select.h"
#include "ui/panels/ui_game_tip.h"
#include "ui/panels/ui_option.h"
#include "ui/panels/ui_popup.h"
#include "ui/panels/ui_tutorial_panel.h"
#include "ui/screen_input.h"

namespace qv {
namespace {

// By button.
constexpr auto kBoards = TableOf<Game_QuarnTypeTag, Game_QuarnTypeTag>(
    {Game_QuarnTypeTag::Game_5x5, Game_QuarnTypeTag::Game_4x4, Game_QuarnTypeTag::Game_6x6});
constexpr int kMaxTile = 2048;

}  // namespace

void Ui_Main::OnStart() {
    constexpr float kFadeInSeconds = 0.5f;
    constexpr float kFlashPeriod = 2;
    SetQuestionText();
    // The Wire methods and the frame check below reach buttons by their MainUiBtnType index, so
    // this list must be filled first.
    MainUiBtn = MainBtnParentObject->FindAllInChildren<Button>(Search::All);
    _playerFireSprites = ResourceManager::GetInstance().LoadFighterFire();
    // Taken before any flight. ReturnFromStagePanel uses it to put the fighter back after
    // PlayerMoveUp has carried it off the screen.
    _defaultPlayerPos = PlayerImage->Self().AnchoredPosition();
    PlayerImage->Sprite = ResourceManager::GetInstance().LoadFighter()[Index(UserData.PlayerType)];
    // The fighter is not on the canvas that the scene change fades in.
    PlayerImage->SetAlpha(0);
    TweenFade(*PlayerImage, 1, kFadeInSeconds);

    WireBoards();
    WireScreens();
    // After the buttons' own listeners, which it would lock out.
    WireLock();
    WireSmallButtons();
    // The promotion list may still be on its way.
    EveryFrame([this] {
        const bool hasMoreGames = QZ::HasMoreGames();
        MoreGamesBtn->SetInteractable(hasMoreGames);
        MainUiBtn.at(Index(MainUiBtnType::MoreGamesBtn))->SetInteractable(hasMoreGames);
    });
    Every(this, kFlashPeriod, [this] { FlashTitle(); });
    // The text is looked up once, when it is set, so a change of language has to set it again.
    OptionPanel->OnChangeLanguage.AddListener(this, [this] { SetQuestionText(); });

    GpgsManager::GetInstance().LoadLeaderBoardScore(Device().games.IsAuthenticated());
    EscapeKeyUpdate();
    ConnectTavrinDoor();
}

// Runs the action only if the menu is not locked and the button's graphic is fully opaque. In the
// middle of a fade, say at alpha 0.9, the click does nothing.
void Ui_Main::OnMainBtnClick(MainUiBtnType type, Action action) {
    Button& button = *MainUiBtn.at(Index(type));
    OnClickInScene(button, this, [this, &button, action = std::move(action)] {
        if (!_btnLock && button.TargetGraphic->Tint.a >= 1) action();
    });
}

// The loop index serves both as button type and as place in kBoards, so the first three values of
// MainUiBtnType must be the board buttons in that order. Button 1, for example, opens the 4x4
// board.
void Ui_Main::WireBoards() {
    for (int i = 0; i < std::ssize(kBoards); ++i) {
        OnMainBtnClick(static_cast<MainUiBtnType>(i), [this, board = kBoards[i]] {
            // Until the tutorial is complete, a board skips the stage panel and leads straight
            // into the tutorial, with the fighter's flight on the way.
            if (Globals.IsTutorialComplete) return ChangeStageSelect(board, kMaxTile);
            ChangeGameScene(board, GameSceneTag::Tutorial, kMaxTile, true);
        });
    }
    // ChangeStageSelect has already stored the board in Globals and flown the fighter off, so the
    // stored board is used and no second flight is asked for.
    StagePanel->OnClickStageBtn.AddListener(
        this, [this] { ChangeGameScene(Globals.GameQuarnType, GameSceneTag::Play, kMaxTile, false); });
    StagePanel->OnChangeMainScene.AddListener(this, [this] { ReturnFromStagePanel(); });
}

void Ui_Main::WireScreens() {
    using enum GameSceneTag;
    // The fighter is not wired through OnMainBtnClick or WireLock. It therefore plays its own
    // sound and checks for the stage panel itself.
    OnClickInScene(*PlayerImage->Self().Get<Button>(), this, [this] {
        if (_isChangeSelectStage) return;
        PlayClickSound();
        ChangeScene(Fighter);
    });
    OnMainBtnClick(MainUiBtnType::FighterBtns, [this] { ChangeScene(Fighter); });
    OnMainBtnClick(MainUiBtnType::SkillBtn, [this] { ChangeScene(Skill); });
    OnMainBtnClick(MainUiBtnType::ShopBtn, [this] {
        Globals.ShopPrevScene = Main;
        ChangeScene(Shop);
    });
    OnMainBtnClick(MainUiBtnType::OptionBtn, [this] { OptionPanel->SetActive(true); });
    OnMainBtnClick(MainUiBtnType::MoreGamesBtn, [this] { ChangeMoreGameScene(); });
    OptionPanel->OnShowTutorial.AddListener(this, [this] { SetActiveTip(true); });
    OptionPanel->OnShowHowToPlay.AddListener(this, [this] { OpenHowToPlay(); });
    OptionPanel->TipUi->OnCloseTip.AddListener(this, [this] { SetActiveTip(false); });
}

// The first click runs the button's action and then sets the lock here, which makes OnMainBtnClick
// refuse the clicks that follow.
void Ui_Main::WireLock() {
    constexpr float kLockSeconds = 2;
    for (int i = 0; i < kCountOf<MainUiBtnType>; ++i) {
        MainUiBtn.at(i)->OnClick.AddListener(this, [this, i] {
            // A click during the lock makes no sound and starts no new timer. After a click at 0
            // s, one at 1.5 s is ignored and does not push the release beyond 2 s.
            if (_btnLock) return;
            PlayClickSound();
            // The more-games button leaves the other buttons usable, though it still starts the
            // timer.
            if (i != Index(MainUiBtnType::MoreGamesBtn)) _btnLock = true;
            After(this, kLockSeconds, [this] { _btnLock = false; });
        });
    }
}

void Ui_Main::WireSmallButtons() {
    const auto onSoundingClick = [this](Button& button, Action action) {
        OnClickInScene(button, this, PlayClickSound);
        OnClickInScene(button, this, std::move(action));
    };
    OnClickInScene(*TestBtn, this, [this] { ChangeScene(GameSceneTag::Debug); });
    onSoundingClick(*YesBtn, [] { Device().process.Quit(); });
    onSoundingClick(*NoBtn, [this] { QuitQuestionObj->SetActive(false); });
    onSoundingClick(*MoreGamesBtn, [this] { ChangeMoreGameScene(); });
    onSoundingClick(*HowToPlayBtn, [this] { OpenHowToPlay(); });
    OnClickInScene(*AchievementBtn, this, [this] {
        if (!_isChangeSelectStage) AchievementManager::GetInstance().ShowAchievement();
    });
}

// Sweeps the highlight across the title from one camera width left of the origin to one camera
// width right of it, keeping its height. OnStart calls this every two seconds; the sweep is left
// out while the stage panel covers the menu.
void Ui_Main::FlashTitle() const {
    constexpr float kSeconds = 0.3f;
    if (StagePanel->IsActiveSelf()) return;
    TitleFlashObj->SetPosition({-Globals.CameraWidth, TitleFlashObj->Position().y, 0});
    TweenMoveX(*TitleFlashObj, Globals.CameraWidth, kSeconds).SetEase(Ease::Linear);
}

void Ui_Main::SetQuestionText() const {
    QuestionText->SetText(Localized(0, "penelty_propose"));
}

void Ui_Main::OpenHowToPlay() const {
    if (_isChangeSelectStage) return;
    // A player who has not completed the tutorial is offered it instead of being shown the pages
    // directly.
    Globals.IsTutorialComplete ? TutorialPanel->ShowTutorial() : TutorialPanel->ShowProposeTutorial();
}

// The condition leaves the key to Ui_StageSelect while its panel is in use, since that class reads
// Back in its own frame loop. Otherwise both could answer one press.
void Ui_Main::EscapeKeyUpdate() {
    OnBackKeyInScene(
        *this, [this] { StepBack(); }, [this] { return !_isChangeSelectStage; });
}

// The order of the branches decides which layer a press reaches. With the options and GdprObj
// open, the first press closes GdprObj, the second the options, and the third brings up the quit
// question, which a fourth hides again. While SaveGamePopup is open over the options, a press does
// nothing.
void Ui_Main::StepBack() const {
    if (!StagePanel->IsChangeCanvas) {
        StagePanel->IsChangeCanvas = true;
        StagePanel->OnChangeMainScene.Invoke();
    } else if (TutorialPanel->IsActiveSelf()) {
        TutorialPanel->CloseTutorial(false);
        TutorialPanel->CloseProposeTutorial();
    } else if (!OptionPanel->IsActiveSelf()) {
        QuitQuestionObj->SetActive(!QuitQuestionObj->IsActiveSelf());
    } else if (OptionPanel->GdprObj->IsActiveSelf()) {
        OptionPanel->GdprObj->SetActive(false);
    } else if (!OptionPanel->SaveGamePopup->IsActiveSelf()) {
        OptionPanel->SetActive(false);
    }
}

// Swaps the menu, title and fighter for the tips, or back. SetTip runs in both directions, so the
// list is filled again on hiding too.
void Ui_Main::SetActiveTip(bool isActive) {
    TitleObj->SetActive(!isActive);
    SetActive(!isActive);
    PlayerImage->SetActive(!isActive);
    OptionPanel->TipUi->SetActive(isActive);
    OptionPanel->TipUi->SetTip();
}

// The board's place in kBoards is also its button's index, so 6x6 gives button 2. Pass only boards
// from that list: for another value the search ends at 3, past the board buttons.
void Ui_Main::SetLockGameBtn(Game_QuarnTypeTag gameType, bool isLock) {
    // Colour channels run from 0 to 1, hence the division: 200 becomes about 0.78 and the alpha of
    // 128 about 0.5.
    const Color kLockedTint = Color(200, 200, 200, 128) / 255.0f;
    Button& button = *MainUiBtn.at(std::find(kBoards.begin(), kBoards.end(), gameType) - kBoards.begin());
    for (const auto& text : button.Self().FindAllInChildren<Text>(Search::All)) text->SetActive(!isLock);
    button.Colors.normalColor = isLock ? kLockedTint : kWhite;
    // The menu's buttons swap sprites, so they do not apply their colours themselves.
    button.TargetGraphic->MaterialTint = button.Colors.normalColor;
}

void Ui_Main::ChangeTextArrColor(std::span<const Ref<Text>> texts, Color color) {
    for (const auto& text : texts) text->Tint = color;
}

}  // namespace qv
