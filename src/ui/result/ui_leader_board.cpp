/*
 * Leads the end of a run from the result panel through the leaderboard to the main menu. Taps are
 * read on the result panel's frames and go to NextAction, which completes the result, starts the
 * change of panels or finishes the fade, depending on the stage reached. FadeOutResult hands over
 * to FadeIn, which can open the review prompt and starts watching the Back key. ChangeSceneMain
 * fades out and shows an advert, while the change of scene itself hangs on the advert event
 * subscribed in OnStart.
 */
#include "ui/result/ui_leader_board.h"

#include <fmt/format.h>
#include "engine/core/input.h"
#include "engine/reactive/timers.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"
#include "game/flow/fade.h"
#include "game/flow/game_manager.h"
#include "platform/log.h"
#include "services/ads/ads_manager.h"
#include "ui/result/ui_result.h"
#include "ui/result/ui_review.h"
#include "ui/screen_input.h"
#include "ui/ui_manager.h"

namespace qv {

void Ui_LeaderBoard::OnCreate() {
    constexpr float kFirstLock = 0.5f;
    _leaderBoardGroup = Self().GetOrAdd<CanvasGroup>();
    _bestScore = _bestScoreText->GetText();
    _currentScore = _currentScoreText->GetText();
    _actionDelayTimer.Duration = kFirstLock;
    // Runs on the result panel's frames, because this panel is switched off in OnStart.
    _actionDelayTimer.TimerUpdate(_resultUi->Frames());
}

void Ui_LeaderBoard::OnStart() {
    _bestScoreText->SetText(fmt::format("{} {}", _bestScore, UserData.HighScore[Index(Globals.GameQuarnType)]));
    _currentScoreText->SetText(fmt::format("{} {}", _currentScore, Globals.Score));
    OnClickInScene(*_okBtn, this, [this] {
        if (!_resultUi->IsComplete) return;
        PlayClickSound();
        ChangeSceneMain();
    });
    WatchTaps();

    Event_Default& advertOver = AdsManager::GetInstance().OnGetRewardVideo[Index(AdsTag::ExitGame)];
    // Leaves a single listener, so that one advert changes the scene once.
    advertOver.RemoveAllListeners();
    advertOver.AddListener(this, [] { GameManager::GetInstance().ChangeScene(GameSceneTag::Main); });

    SetActive(false);
    SetScores();
}

// The result panel stays active behind the leaderboard, so it leaves the Back key alone once it has no use for it.
void Ui_LeaderBoard::WatchTaps() {
    _resultUi->Frames().Subscribe(this, [this] {
        if (Globals.IsChangeScene || !HasNextAction()) return;
        if (Input().TakeKeyDown(Key::Back) || Input().IsPointerDown()) NextAction();
    });
    // A press on the button may also count as a pointer press above; the lock in NextAction keeps
    // the two from making two steps.
    OnClickInScene(*_resultUi->NextBtn, this, [this] {
        if (_resultUi->IsComplete) NextAction();
    });
}

bool Ui_LeaderBoard::HasNextAction() const {
    return !_isShowLeaderBoard || _leaderBoardGroup->Alpha < 1;
}

void Ui_LeaderBoard::NextAction() {
    if (_actionDelayTimer.IsUpdate) return;
    _actionDelayTimer.IsUpdate = true;
    if (!_resultUi->IsComplete) {
        _resultUi->ShowResult();
    } else if (!_isShowLeaderBoard) {
        FadeOutResult(0);
    } else if (_leaderBoardGroup->Alpha < 1) {
        _resultUi->CloseResult();
        // Ends a running fade first, so that it can't write a lower alpha over the 1.
        CompleteTweens(*_leaderBoardGroup);
        _leaderBoardGroup->Alpha = 1;
        SetActive(true);
    }
}

void Ui_LeaderBoard::FadeOutResult(float duration) {
    if (_isShowLeaderBoard) return;
    // Set before the delay, so that a second call starts nothing and a tap during the wait goes
    // straight to the finished board.
    _isShowLeaderBoard = true;
    After(this, duration,
          [this] { UiManager::FadeCanvas(_resultUi->Self(), 0, kFadeSeconds).OnComplete(this, [this] { FadeIn(); }); });
}

void Ui_LeaderBoard::FadeIn() {
    SetActive(true);
    TweenFade(*_leaderBoardGroup, 1, kFadeSeconds).OnComplete(this, [this] {
        if (!UserData.IsShowReview && !Globals.IsChangeScene) ShowReviewPopup();
    });
    BackKeyUpdate();
}

void Ui_LeaderBoard::BackKeyUpdate() {
    EveryFrame([this] {
        // The key is taken last, so while the review page is open it is not used up here.
        if (!Globals.IsChangeScene && !ReviewPage->IsActiveSelf() && Input().TakeKeyHeld(Key::Back)) ChangeSceneMain();
    });
}

void Ui_LeaderBoard::ShowReviewPopup() const {
    // Leaves the review unmarked, so a later run can still ask. With a threshold of 10, stage 9
    // returns here and stage 10 goes on.
    if (Globals.StageNumber < Globals.ReviewPopupStage) return;
    // Passed over where no page would take the review; it still counts as seen, so adverts follow as they would.
    if (Ui_Review::CanOpenStorePage()) {
        ReviewPage->SetActive(true);
        LogInfo("show review popup");
    }
    UserData.IsShowReview = true;
    ResourceManager::GetInstance().SaveUserData();
}

void Ui_LeaderBoard::ChangeSceneMain() {
    Globals.StageNumber = 1;
    Globals.PlayingMoney = 0;
    Globals.NowMoney = 0;
    // Set before the fade, so that further taps and the Back key are ignored while it runs.
    Globals.IsChangeScene = true;
    GameManager::GetInstance().UiMgr().FadeCanvas(0, kFadeSeconds).OnComplete(this, [] {
        AdsManager::GetInstance().ShowIntersistialAds(AdsTag::ExitGame);
    });
}

}  // namespace qv
