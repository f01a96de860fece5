/*
 * Runs the tutorial from its first lesson to the hand-over to a real game. StartTutorial opens the
 * lessons after a delay and sets a watch on the enemy count; NextStep then moves _tutorialNum on
 * by one and Tutorial_QuarnSlide picks the lesson for it. The end doesn't depend on the step: once
 * no enemy is left, OnTutorialEnd fires, and Tutorial_End stops _script, restores what the lessons
 * changed and fades into the Play scene.
 */
#include "game/tutorial/game_tutorial.h"

#include "engine/reactive/timers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "foundation/core/utilities.h"
#include "foundation/media/resource_manager.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/fade.h"
#include "game/flow/game_manager.h"
#include "services/games/achievement_manager.h"
#include "shooter/effects/effect_manager.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "ui/ui_manager.h"

namespace qv {

void Game_Tutorial::OnCreate() {
    SetTutorialObjectActive(false);
    HandSprite = ResourceManager::GetInstance().LoadHand();
    _tutorialPanelPrefab = ResourceManager::GetInstance().LoadTutorialPanel();
    OnTutorialEnd.AddListener(_script, [this] { Tutorial_End(); });
}

void Game_Tutorial::StartTutorial(float duration) {
    Game_QuarnMgr->IsStartQuarn = true;
    After(_script, duration, [this] {
        Game_SkarnMgr->IsStart = true;
        Game_SkarnMgr->EnemyMgr->IsStop = true;
        Tutorial_QuarnSlide(_tutorialNum);
    });

    // The watch starts at once and not after duration, so a count of zero during the delay already
    // counts as cleared.
    const auto isCleared = [this] { return Game_SkarnMgr->EnemyMgr->GetEnemyCount() == 0; };
    Frames().When(_script, isCleared, [this] {
        After(_script, 1, [this] {
            AchievementManager::GetInstance().ApplyAchievement(GPGSIds::achievement);
            OnTutorialEnd.Invoke();
        });
    });
}

void Game_Tutorial::Tutorial_QuarnSlide(Tutorial_Tag step) {
    // Without this the listeners pile up: after three lessons one slide would call NextStep three
    // times.
    Game_QuarnMgr->OnSlideBlock.RemoveAllListeners();
    Game_QuarnMgr->OnSlideBlock.AddListener(_script, [this] { NextStep(); });
    TutorialText->SetText("SLIDE");
    TutorialText->SetActive(true);

    switch (step) {
        case Tutorial_Tag::Highlight_Bullet: return TeachAmmunition();
        case Tutorial_Tag::Highlight_Auto_Attack: return TeachAutoAttack();
        case Tutorial_Tag::Highlight_Combo: return TeachCombo();
        case Tutorial_Tag::Touch_Skarn: return TeachTap();
        default: return TeachSlide(step);
    }
}

void Game_Tutorial::NextStep() {
    // Killed before the step changes, since the slot is found by the old step; a looping hand
    // would otherwise play on into the next lesson.
    TutorialSequence[Index(_tutorialNum)].Kill();
    _tutorialNum = static_cast<Tutorial_Tag>(Index(_tutorialNum) + 1);
    Tutorial_QuarnSlide(_tutorialNum);
}

void Game_Tutorial::CloseBoard() {
    Game_QuarnMgr->OnSlideBlock.RemoveAllListeners();
    Game_QuarnMgr->SetInputLockAll(true);
}

// Ending the script drops this listener too, and no lesson can then undo what is restored here.
void Game_Tutorial::Tutorial_End() {
    _script.End();
    CloseBoard();
    OnBackgroundReset.Invoke();
    EffectManager::GetInstance().ClearEffect();
    Globals.IsTutorialComplete = true;
    // The end can come while a lesson has these raised, and the timer that would restore them went
    // with _script. A new GlobalState supplies the usual values.
    Globals.ComboEffectDuration = GlobalState().ComboEffectDuration;
    Globals.BulletTextEffectDuration = GlobalState().BulletTextEffectDuration;
    ResourceManager::GetInstance().SaveUserData();

    GameManager& game = GameManager::GetInstance();
    TweenFade(*TutorialText, 0, kFadeSeconds);
    TweenFade(*TutorialSubText, 0, kFadeSeconds);
    Utilities::DOFadeObjectInChildren(Self(), 0, kFadeSeconds);
    game.DOFadeSubGame(0, kFadeSeconds);
    // board is a copy, so starting the game reads nothing from this component after the scene
    // change.
    game.UiMgr().FadeCanvas(0, kFadeSeconds).OnComplete(this, [&game, board = GameQuarnType] {
        game.ChangeScene(GameSceneTag::Play, [&game, board] { game.GameStart(board); });
    });
}

Vec3 Game_Tutorial::CellAt(int row, int column) const {
    return Game_QuarnMgr->GetBackgroundBlockPosition(row, column);
}

Player& Game_Tutorial::Fighter() const {
    return *Game_SkarnMgr->PlayerAirplane;
}

}  // namespace qv
