/*
 * Connects the buttons of the display and handles the choice on the continue panel. Accepting
 * passes the request on through OnContinueGame and locks the button for a while. Declining settles
 * the run, fades everything out and only then changes to the leaderboard.
 */
#include "ui/play/ui_play.h"

#include "engine/reactive/timers.h"
#include "engine/widgets/button.h"
#include "foundation/data/globals.h"
#include "foundation/media/audio_manager.h"
#include "game/flow/game_manager.h"
#include "platform/device.h"
#include "services/games/achievement_manager.h"
#include "services/games/gpgs_ids.h"
#include "shooter/effects/effect_manager.h"
#include "ui/ui_manager.h"

namespace qv {
namespace {

void ShowResult() {
    GameManager::GetInstance().ChangeScene(GameSceneTag::LeaderBoard, [] {
        EffectManager::GetInstance().ClearEffect();
        EffectManager::GetInstance().SetActiveEffect(true);
    });
}

}  // namespace

void Ui_Play::WireButtons() {
    if (SettingBtn) SettingBtn->OnClick.AddListener(this, [this] { OpenPausePage(); });
    ContinueYesBtn->OnClick.AddListener(this, [this] { AskToContinue(); });
    ContinueNoBtn->OnClick.AddListener(this, [this] { GiveUp(); });
    if (SkipBtn) {
        SkipBtn->OnClick.AddListener(this, [this] {
            if (Globals.IsChangeScene) return;
            Device().analytics.LogEvent("play_event_tutorial", {{"tutorial", "pass"}});
            OnSkipTutorial.Invoke();
        });
    }
    // The Back key has no event here, so it is polled every frame.
    EveryFrame([this] { StepBack(); });
}

void Ui_Play::AskToContinue() {
    constexpr float kLockSeconds = 5;
    if (Globals.IsChangeScene) return;
    // The lock keeps a second tap from sending the request twice; after five seconds the player
    // can ask again.
    ContinueYesBtn->SetInteractable(false);
    PlayClickSound();
    OnContinueGame.Invoke();
    After(this, kLockSeconds, [this] { ContinueYesBtn->SetInteractable(true); });
}

void Ui_Play::GiveUp() {
    constexpr float kFadeSeconds = 0.5f;
    // The exchange returns the old value, so the first call passes and each later one stops here.
    // Otherwise a double tap would count the achievement step and settle the money twice.
    if (std::exchange(_hasGivenUp, true)) return;
    PlayClickSound();
    AchievementManager::GetInstance().ApplyAchievement(GPGSIds::achievement_19);
    AchievementManager::GetInstance().IncreateAchievement(GPGSIds::achievement_20, 1);
    Globals.MoveNowMoneyOfUserMoney();
    Globals.SaveHighScore();
    // Set before the fade starts, so that continuing, skipping and pausing are refused during the
    // half second it takes.
    Globals.IsChangeScene = true;

    GameManager& game = GameManager::GetInstance();
    game.IsGameOver = false;
    game.DOFadeSubGame(0, kFadeSeconds);
    game.StopGame();
    // The scene changes only once the canvas has faded.
    game.UiMgr().FadeCanvas(0, kFadeSeconds).OnComplete(this, ShowResult);
}

}  // namespace qv
