/*
 * Ends the run in two steps. Quit stops play, records the result and fades out before asking for
 * the advert; LeaveRun, called by the ads manager's event, changes to the leaderboard scene.
 */
#include "ui/panels/ui_setting.h"

#include <utility>
#include "engine/core/time.h"
#include "foundation/data/globals.h"
#include "foundation/media/audio_manager.h"
#include "game/flow/fade.h"
#include "game/flow/game_manager.h"
#include "services/ads/ads_manager.h"
#include "shooter/effects/effect_manager.h"
#include "ui/ui_manager.h"

namespace qv {
namespace {

void RecordRun() {
    Globals.MoveNowMoneyOfUserMoney();
    // Emptied after the move, so that the second call, from LeaveRun, cannot add the same coins
    // again.
    Globals.NowMoney = 0;
    Globals.SaveHighScore();
}

}  // namespace

void Ui_Setting::Quit() {
    // A second tap on OK during the fade or the advert does nothing.
    if (std::exchange(_isQuitting, true)) return;
    PlayClickSound();
    // The pause page had stopped time, and the fades below need it to run.
    Time::SetScale(Globals.GameTimeScale);
    Globals.IsPauseGame = false;
    Globals.IsChangeScene = true;
    Globals.IsNextStageStop = false;

    GameManager& game = GameManager::GetInstance();
    game.DOFadeSubGame(0, kFadeSeconds);
    game.StopGame();
    EffectManager::GetInstance().SetActiveEffect(false);
    // Already now, as the player may close the game during the advert.
    RecordRun();

    UiManager::FadeCanvas(Self(), 0, kFadeSeconds);
    game.UiMgr().FadeCanvas(0, kFadeSeconds).OnComplete(this, [] {
        AdsManager::GetInstance().ShowIntersistialAds(AdsTag::ExitGame);
    });
}

void Ui_Setting::LeaveRun() {
    EffectManager::GetInstance().ClearEffect();
    EffectManager::GetInstance().SetActiveEffect(false);
    GameManager::GetInstance().ChangeScene(GameSceneTag::LeaderBoard, [] {
        RecordRun();
        EffectManager::GetInstance().SetActiveEffect(true);
        AudioManager::GetInstance().AllAudioStop();
    });
}

}  // namespace qv
