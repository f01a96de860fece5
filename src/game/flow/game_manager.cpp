/*
 * Loads the templates for the board, the field and the tutorial, and moves the game between
 * scenes. ChangeSceneNormal fades the old canvas out and then calls ChangeScene, which drops
 * listeners and assets, loads the scene and lets EnterScene fade the new UI in.
 * Globals.IsChangeScene is raised before the fade-out and lowered once the new scene has been
 * entered.
 */
#include "game/flow/game_manager.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas_group.h"
#include "foundation/core/utilities.h"
#include "foundation/media/resource_manager.h"
#include "game/flow/fade.h"
#include "platform/log.h"
#include "services/games/achievement_manager.h"
#include "shooter/effects/effect_manager.h"
#include "ui/play/ui_background.h"
#include "ui/ui_manager.h"

namespace qv {

void GameManager::OnCreate() {
    Globals.MeasureCamera();
    _effectMgr = EffectManager::GetInstance();
    _gameQuarn = LoadTemplate("Prefab/Manager/Game_QuarnMgr");
    _gameSkarn = LoadTemplate("Prefab/Manager/Game_SkarnMgr");
    _gameTutorial = LoadTemplate("Prefab/Manager/Game_Tutorial");
}

void GameManager::OnStart() {
    if (CurrentSceneTag() == GameSceneTag::SkillTest) RunSkillTest();
    EveryFrame([this] { CountPlayTime(); });
}

// A step is reported once the sum passes 36 s, about a hundred times in an hour, and the count
// then restarts from zero.
void GameManager::CountPlayTime() {
    constexpr float kSecondsPerStep = 36;
    Globals.AchievementPlayTime += Time::Delta();
    if (Globals.AchievementPlayTime <= kSecondsPerStep) return;
    AchievementManager::GetInstance().IncreateAchievement(GPGSIds::achievement_100, 1);
    Globals.AchievementPlayTime = 0;
}

GameSceneTag GameManager::CurrentSceneTag() const {
    // The cast needs the tags to be numbered like the scenes; ChangeScene relies on the same match
    // in the other direction.
    return Scenes::CurrentIndex() < 0 ? GameSceneTag::Intro : static_cast<GameSceneTag>(Scenes::CurrentIndex());
}

// The scenes before the intro have none.
UiManager* GameManager::FindUiMgr() {
    // The reference empties when its scene goes, so the first call in a new scene searches again.
    if (!_uiMgr) _uiMgr = FindInWorld<UiManager>(Search::All);
    return _uiMgr.Get();
}

UiManager& GameManager::UiMgr() {
    if (!FindUiMgr()) Fatal(fmt::format("the scene {} has no UI root", Scenes::CurrentName()));
    return *_uiMgr;
}

void GameManager::ChangeScene(GameSceneTag scene, Action onComplete) {
    OnGameStart.RemoveAllListeners();
    OnIncreaseCombo.RemoveAllListeners();
    OnNextStage.RemoveAllListeners();
    // This must come before the load, while the old scene's backdrop can still be reached.
    SetFeverBackdrop(false);
    ResourceManager::GetInstance().UnloadAsset();

    Scenes::Load(Index(scene), this, [this, onComplete = std::move(onComplete)] {
        EnterScene();
        // Lowered before onComplete, so that the callback does not find a scene change still in
        // progress.
        Globals.IsChangeScene = false;
        if (onComplete) onComplete();
    });
}

void GameManager::EnterScene() {
    UiManager* ui = FindUiMgr();
    if (!ui) return;
    // Starting from zero makes the fade to 1 visible even if the scene was saved with an opaque
    // canvas.
    if (auto* group = ui->Self().FindInChildren<CanvasGroup>(Search::All)) group->Alpha = 0;
    ui->FadeCanvas(1, kFadeSeconds);
    ui->SetUiElement();
    Utilities::DOFadeObjectInChildren(ui->Self(), 1, kFadeSeconds);
}

void GameManager::ChangeSceneNormal(GameSceneTag scene) {
    Globals.IsChangeScene = true;
    // UiMgr is fatal without a UI root, so this route is only for scenes that have one.
    UiMgr().FadeCanvas(0, kFadeSeconds).OnComplete(this, [this, scene] { ChangeScene(scene); });
}

void GameManager::SetFeverBackdrop(bool isFever) {
    if (!FindUiMgr() || !_uiMgr->BackgroundUi) return;
    _uiMgr->BackgroundUi->SetFlashSprite(isFever);
    _uiMgr->BackgroundUi->SetActiveFeverBackground(isFever);
}

}  // namespace qv
