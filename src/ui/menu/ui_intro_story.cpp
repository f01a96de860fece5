/*
 * Tells the story in a loop while the title stands idle. ShowIntroStory waits ten seconds, fades
 * the title and starts page 0. IntervalSetStoryText types a page, CompleteShowTutorialPage counts
 * it, and NextStory waits for the tap on which TurnPage goes to the next page or to BackTitle.
 * BackTitle resets the state and calls ShowIntroStory again. The typing and the waits for taps
 * hang on _telling, which BackTitle ends before its own fades.
 */
#include "engine/assets/material.h"
#include "engine/reactive/timers.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "ui/menu/ui_intro.h"

namespace qv {
namespace {

constexpr float kTitleFadeSeconds = 1;
// Seconds to a character.
constexpr float kFirstPagePace = 0.1f;
constexpr float kLaterPagePace = 0.2f;

}  // namespace

void Ui_Intro::ShowIntroStory() {
    constexpr float kIdleSeconds = 10;
    After(_telling, kIdleSeconds, [this] {
        _isShowStory = true;
        TweenFade(*TitleCanvasGroup, 0, kTitleFadeSeconds);
        After(_telling, kTitleFadeSeconds, [this] {
            IntervalSetStoryText(0, kFirstPagePace);
            StoryBackBtn->SetActive(true);
            StoryText->SetActive(true);
        });
    });
}

void Ui_Intro::IntervalSetStoryText(int story, float intervalTime) {
    if (!_isCompleteShowText) return;
    const std::string page = WithLineBreaks(StoryStr.at(story));
    _isCompleteShowText = false;
    StoryText->SetText("");
    // BackTitle leaves the text faded to 0, so the next telling has to reset the tint or it would
    // type unseen.
    StoryText->Tint = kWhite;
    StoryImg->SetActive(true);
    StoryImg->SetAlpha(0);
    TweenColor(*StoryImg, kWhite, _storyImgFadeInOutDuration);
    SetStorySprite(story);

    const int length = CountCharacters(page);
    _intervalTextDisposable.Cancel();
    // Ticks count from 0, so tick 0 shows one character and tick length - 1 the whole page. 30
    // characters at 0.1 s take about 3 seconds.
    _intervalTextDisposable = Repeat(_telling, intervalTime, length, [this, page, length](int tick) {
        StoryText->SetText(FirstCharacters(page, tick + 1));
        if (tick + 1 == length) CompleteShowTutorialPage();
    });
    Frames().When(
        _telling, [this] { return IsScreenTapped(); },
        [this, page] {
            StoryText->SetText(page);
            CompleteShowTutorialPage();
        });
}

// Page 2 shows sprite 3 (Launch), because sprite 2 is the second frame of the raid's flash. A page
// past the third makes at() throw.
void Ui_Intro::SetStorySprite(int storyIdx) {
    enum Picture { Peace, Raid, RaidFlash, Launch };
    constexpr std::array kPictureOfPage{Peace, Raid, Launch};
    // These timers belong to this object and not to _telling, so they are cancelled here. A late
    // one would put the raid back over another page's picture.
    for (const Subscription& timer : _setFlashTimerDisposable) timer.Cancel();
    const auto show = [this](Picture picture, float flash) {
        StoryImg->Sprite = StorySprite[picture];
        StoryImg->Material->flashAmount = flash;
    };
    show(kPictureOfPage.at(storyIdx), 0);
    if (kPictureOfPage[storyIdx] != Raid) return;
    _setFlashTimerDisposable = {After(this, 1, [show] { show(Raid, 1); }),
                                After(this, 1.05f, [show] { show(RaidFlash, 0); }),
                                After(this, 1.1f, [show] { show(Raid, 0); })};
}

void Ui_Intro::CompleteShowTutorialPage() {
    // The tap watcher is not cancelled when a page types itself out, so the next tap can call this
    // again. Without the check that page would be counted twice.
    if (_isCompleteShowText) return;
    _isCompleteShowText = true;
    ++_nowStoryIdx;
    NextStory();
}

void Ui_Intro::NextStory() {
    _intervalTextDisposable.Cancel();
    Frames().When(
        _telling, [this] { return _isCompleteShowText && IsScreenTapped(); }, [this] { TurnPage(); });
}

void Ui_Intro::TurnPage() {
    // A quick tap can come while the picture is still fading in, and the two tweens would pull its
    // alpha both ways.
    KillTweens(*StoryImg);
    TweenFade(*StoryImg, 0, _storyImgFadeInOutDuration).OnComplete(_telling, [this] {
        // The index was already raised when the page completed. With MaxIntroStory at 3, finishing
        // page 2 gives 3 and leads back to the title.
        _nowStoryIdx < Globals.MaxIntroStory ? IntervalSetStoryText(_nowStoryIdx, kLaterPagePace) : BackTitle();
    });
}

void Ui_Intro::BackTitle() {
    constexpr float kFadeSeconds = 0.5f;
    _isBackTitle = true;
    _telling.End();
    StoryBackBtn->SetActive(false);
    KillTweens(*StoryImg);
    TweenFade(*StoryImg, 0, kFadeSeconds);
    TweenFade(*StoryText, 0, kFadeSeconds).OnComplete(_telling, [this] {
        _nowStoryIdx = 0;
        _isShowStory = _isBackTitle = false;
        // A telling cut off in mid-page leaves _isCompleteShowText false, and IntervalSetStoryText
        // would then refuse page 0 next time.
        _isShowTouchScreen = _isCompleteShowText = true;
        // The same group carries the fade out of the scene.
        if (Globals.IsChangeScene) return;
        KillTweens(*TitleCanvasGroup);
        TweenFade(*TitleCanvasGroup, 1, kTitleFadeSeconds);
        ShowIntroStory();
    });
}

}  // namespace qv
