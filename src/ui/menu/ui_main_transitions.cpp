/*
 * Carries the player from the menu to other scenes, to the stage panel and back. Fades and flights
 * are chained through OnComplete, so each step starts when the one before has ended. ChangeScene
 * and ChangeGameScene raise Globals.IsChangeScene at once, which other menu code reads to hold
 * back input and fades. ChangeStageSelect does the same within the menu with _isChangeSelectStage,
 * which ReturnFromStagePanel clears.
 */
#include "engine/core/screen.h"
#include "engine/reactive/timers.h"
#include "engine/tween/motion.h"
#include "engine/widgets/image.h"
#include "foundation/core/utilities.h"
#include "foundation/data/globals.h"
#include "game/flow/game_manager.h"
#include "services/ads/ads_manager.h"
#include "services/sdk/more_manager.h"
#include "services/sdk/start_route.h"
#include "ui/menu/ui_main.h"
#include "ui/menu/ui_stage_select.h"
#include "ui/ui_manager.h"

namespace qv {
namespace {

constexpr float kSceneFadeSeconds = 0.5f;
constexpr float kPanelFadeSeconds = 0.3f;

// The step after the scene change depends on the tag: Tutorial and Play each start their own kind
// of game. IsShowSettingPage is turned on again here because AfterInterstitial turns it off for
// the advert.
void StartGame(Game_QuarnTypeTag gameType, GameSceneTag sceneTag) {
    GameManager::GetInstance().ChangeScene(sceneTag, [gameType, sceneTag] {
        if (sceneTag == GameSceneTag::Tutorial) GameManager::GetInstance().Tutorial(gameType);
        if (sceneTag == GameSceneTag::Play) GameManager::GetInstance().GameStart(gameType);
        Globals.IsShowSettingPage = true;
    });
}

void AfterInterstitial(Owner owner, Action action) {
    AdsManager& ads = AdsManager::GetInstance();
    Event_Default& onOver = ads.OnGetRewardVideo[Index(AdsTag::Stage100Up)];
    // The event lives in the shared AdsManager and keeps its listeners, so one from an earlier
    // advert would start that game again.
    onOver.RemoveAllListeners();
    // Added before the advert is requested, so that an advert that ends at once is still noticed.
    onOver.AddListener(owner, std::move(action));
    Globals.IsShowSettingPage = false;
    ads.ShowIntersistialAds(AdsTag::Stage100Up);
}

}  // namespace

void Ui_Main::ChangeScene(GameSceneTag tag) {
    GameManager& game = GameManager::GetInstance();
    Globals.IsChangeScene = true;
    Utilities::DOFadeObjectInChildren(game.UiMgr().Self(), 0, kSceneFadeSeconds);
    // The fade-in from OnStart may still be running and would work against this fade.
    KillTweens(*PlayerImage);
    TweenFade(*PlayerImage, 0, kSceneFadeSeconds);
    game.ChangeSceneNormal(tag);
}

void Ui_Main::ChangeMoreGameScene() {
    // If the list cannot be shown, the developer page is opened instead and the menu stays as it
    // is.
    if (!QZ::CanShowMoreGames()) return QZ::MoreManager::Instance().openMoregameDeveloperPage();
    Globals.MoreGamePrevScene = GameSceneTag::Main;
    ChangeScene(GameSceneTag::MoreGame);
}

// Leaves the fighter, which has a canvas of its own.
Tween Ui_Main::FadeOut(float seconds) const {
    UiManager& ui = GameManager::GetInstance().UiMgr();
    Utilities::DOFadeObjectInChildren(ui.Self(), 0, seconds);
    UiManager::FadeCanvas(StagePanel->Self(), 0, seconds);
    // Callers chain their next step to this canvas fade; the other two run beside it for the same
    // time.
    return ui.FadeCanvas(0, seconds);
}

void Ui_Main::ChangeStageSelect(Game_QuarnTypeTag gameType, int maxNumber) {
    if (_isChangeSelectStage) return;
    // Set before the fade, so a second board click during the roughly 1.8 seconds of fade and
    // flight cannot start another.
    _isChangeSelectStage = true;
    Globals.GameQuarnType = gameType;
    FadeOut(kPanelFadeSeconds).OnComplete(this, [this, maxNumber] {
        PlayerMoveUp().OnComplete(this, [this, maxNumber] { ShowStagePanel(maxNumber); });
    });
}

void Ui_Main::ShowStagePanel(int maxNumber) {
    UiManager::FadeCanvas(*PlayerObj, 0, kPanelFadeSeconds);
    SetActive(false);
    StagePanel->SetActive(true);
    UiManager::FadeCanvas(StagePanel->Self(), 1, kPanelFadeSeconds);
    Globals.MaxQuarnNumber = maxNumber;
    // Comes last because it lays out the list for the board stored in Globals and lets the panel
    // take input.
    StagePanel->ShowSelectStage();
}

// Undoes ChangeStageSelect and ShowStagePanel: the fighter returns to its place without flames,
// and the menu object is switched on again before anything fades in.
void Ui_Main::ReturnFromStagePanel() {
    PlayerImage->Self().SetAnchoredPosition(_defaultPlayerPos);
    SetActive(true);
    PlayerFireImage->SetActive(false);
    UiManager::FadeCanvas(StagePanel->Self(), 0, kPanelFadeSeconds).OnComplete(this, [this] {
        // A stage may have been chosen while the panel faded.
        if (Globals.IsChangeScene) return;
        StagePanel->SetActive(false);
        // Cleared only after the panel has faded out. Until then board clicks, fighter clicks and
        // the menu's back key stay refused.
        _isChangeSelectStage = false;
        Utilities::DOFadeObjectInChildren(*TitleObj, 1, kSceneFadeSeconds);
        UiManager::FadeCanvas(*PlayerObj, 1, kPanelFadeSeconds);
        UiManager::FadeCanvas(Self(), 1, kPanelFadeSeconds);
    });
}

Tween Ui_Main::PlayerMoveUp() {
    constexpr float kIgnitionDelay = 0.6f;
    constexpr float kFlickerSeconds = 0.05f;
    constexpr float kFlightSeconds = 1.5f;
    constexpr int kOvershoot = 300;
    After(this, kIgnitionDelay, [this] {
        PlayerFireImage->SetActive(true);
        // The flicker of an earlier flight is still running, as nothing else stops it. Two of them
        // would flip the same flag and spoil the rhythm.
        _playerAnimationDisposable.Cancel();
        _isPlayerFireLoop = false;
        _playerAnimationDisposable = Every(this, kFlickerSeconds, [this] {
            _isPlayerFireLoop = !_isPlayerFireLoop;
            PlayerFireImage->Sprite = _playerFireSprites[_isPlayerFireLoop ? 1 : 0];
        });
    });
    // Half the screen height plus a margin: a height of 1280 gives y = 640 + 300 = 940.
    const Vec2 top(0, Screen::Height() / 2 + kOvershoot);
    // InBack pulls the fighter back a little before it climbs; the flames light 0.6 s into this
    // movement.
    return TweenAnchored(PlayerImage->Self(), top, kFlightSeconds).SetEase(Ease::InBack);
}

void Ui_Main::ChangeGameScene(Game_QuarnTypeTag gameType, GameSceneTag sceneTag, int maxNumber, bool isPlayerMove) {
    constexpr int kFirstAdvertStage = 20;
    Globals.IsChangeScene = true;
    Globals.GameQuarnType = gameType;
    const Action launch = [this, gameType, sceneTag, maxNumber] {
        Globals.MaxQuarnNumber = maxNumber;
        // Stages 1 to 19 start directly, while from stage 20 on the game waits for the advert's
        // event.
        if (Globals.StageNumber < kFirstAdvertStage) return StartGame(gameType, sceneTag);
        AfterInterstitial(this, [gameType, sceneTag] { StartGame(gameType, sceneTag); });
    };
    FadeOut(kSceneFadeSeconds).OnComplete(this, [this, isPlayerMove, launch] {
        if (!isPlayerMove) return launch();
        PlayerMoveUp().OnComplete(this, launch);
    });
}

}  // namespace qv
