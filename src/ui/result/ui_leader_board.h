#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/core/custom_timer.h"

namespace qv {

class Button;
class CanvasGroup;
class Text;
class Ui_Result;
class Ui_Review;
struct ScoreData;

// The ten best scores. It also leads through its scene: the result, itself, the review prompt, the main menu.
class Ui_LeaderBoard : public Component {
public:
    Ref<Text> _bestScoreText;
    Ref<Text> _currentScoreText;
    // The heading. The rows hang below it.
    Ref<Text> _leaderBoardText;
    Ref<Text> _newText;
    Ref<Button> _okBtn;
    Ref<Ui_Result> _resultUi;
    Ref<Ui_Review> ReviewPage;

    void SetScores();
    // What a tap does: it hurries whichever step is under way.
    void NextAction();
    void FadeOutResult(float duration);
    void ChangeSceneMain();
    static Color GetRankingTextColor(int num);
    void ShowReviewPopup() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void WatchTaps();
    bool HasNextAction() const;
    void FadeIn();
    void BackKeyUpdate();
    void AddRow(int index, ScoreData& score, bool isNew);
    void BlinkNewMark(Vec2 position);

    Ref<CanvasGroup> _leaderBoardGroup;
    // Locks taps after each step.
    CustomTimer _actionDelayTimer;
    // The scene's texts, to which the scores are appended.
    std::string _bestScore;
    std::string _currentScore;
    bool _isShowLeaderBoard = false;
    Subscription _blink;
};

}  // namespace qv
