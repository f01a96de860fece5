/*
 * Runs the title screen: the camera zoom, the taps, the quit panel and the way out to another
 * scene. OnCreate loads the story and picks the camera size; OnStart arms the input and, after a
 * delay, the zoom, whose end shows the footer and starts the wait for the story. Flags decide what
 * a tap means: during the zoom it finishes the zoom, afterwards it leads to the main menu, unless
 * the story is showing. Scene changes go through ChangeScene, which ignores a request while
 * another is under way.
 */
#include "ui/menu/ui_intro.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/tween/motion.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"
#include "game/flow/game_manager.h"
#include "platform/device.h"
#include "services/games/gpgs_manager.h"
#include "services/sdk/more_manager.h"
#include "services/sdk/start_route.h"
#include "ui/play/ui_background.h"
#include "ui/screen_input.h"
#include "ui/ui_manager.h"

namespace qv {
namespace {

constexpr float kFadeSeconds = 0.5f;

void ResetCamera() {
    Camera::Main().OrthographicSize = 5;
    Camera::Main().SetPosition({0, 0, -1});
    // Measured last, because it must see the size just set.
    Globals.MeasureCamera();
}

}  // namespace

void Ui_Intro::OnCreate() {
    constexpr float kWideAspect = 0.7f;
    constexpr float kWideOrthoSize = 2.8f;
    StorySprite = ResourceManager::GetInstance().LoadIntroStory();
    StoryText->SetActive(false);
    StoryBackBtn->SetActive(false);
    QuestionText->SetText(Localized(0, "penelty_propose"));
    StoryStr = LocalizedColumn("story");

    // Its creation measures the camera.
    GameManager::GetInstance();
    // A 9:16 screen has a ratio of 0.5625 and keeps 3; a 3:4 screen has 0.75 and gets 2.8.
    if (Globals.CameraWidth / Globals.CameraHeight > kWideAspect) _defaultOrthoSize = kWideOrthoSize;

    QZ::MarkGameOpened();
    GpgsManager::GetInstance().SignIn();
}

void Ui_Intro::OnStart() {
    constexpr float kBlinkSeconds = 0.5f;
    constexpr float kZoomDelay = 2;
    Player->Sprite = ResourceManager::GetInstance().LoadFighter()[Index(UserData.PlayerType)];

    AudioManager& audio = AudioManager::GetInstance();
    // With sound off the music still plays, at volume zero.
    UserData.IsOnVolumn ? audio.ResetVolumn() : audio.SetVolumn(0);
    audio.Play(AudioSourceType::AUDIOSRC_BACKGROUND, AudioType::AUDIO_INTRO);

    Every(this, kBlinkSeconds, [this] {
        // The ticks run from the start, but the label blinks only after the zoom has set the flag.
        if (_isShowTouchScreen) TouchtheScreenText->SetActive(!TouchtheScreenText->IsActiveSelf());
    });
    // Taps are heard only once the zoom exists, since TapTitle completes its tweens.
    After(this, kZoomDelay, [this] {
        Zoom();
        Frames().Where([this] { return IsScreenTapped(); }).Subscribe(this, [this] { TapTitle(); });
    });
    WireQuitPanel();
    // The promotion list may still be on its way.
    EveryFrame([this] { MoreGamesBtn->SetInteractable(QZ::HasMoreGames()); });
    StoryBackBtn->OnClick.AddListener(this, [this] {
        if (!_isBackTitle) BackTitle();
    });
    OnBackKeyInScene(*this, [this] { StepBack(); });
}

void Ui_Intro::Zoom() {
    constexpr float kSeconds = 3;
    constexpr float kDrop = 0.3f;
    Camera& camera = Camera::Main();
    _zoom = {TweenField(camera, camera.OrthographicSize, _defaultOrthoSize, kSeconds),
             TweenMoveY(camera.Self(), _defaultOrthoSize - kDrop, kSeconds).OnComplete(this, [this] {
                 _isCompleteAnimation = _isShowTouchScreen = true;
                 Footer->SetActive(true);
                 ShowIntroStory();
             })};
}

bool Ui_Intro::IsScreenTapped() const {
    return Input().IsPointerDown() && !_isShowQuitCanvas && !_isBackTitle;
}

void Ui_Intro::TapTitle() {
    AudioManager::GetInstance().Stop(AudioSourceType::AUDIOSRC_BACKGROUND);
    if (_isCompleteAnimation && !_isShowStory) return ChangeScene(GameSceneTag::Main);
    for (const Tween& tween : _zoom) tween.Complete();
    _isCompleteAnimation = true;
    // Set outright, so the view has its final size after an early tap.
    Camera::Main().OrthographicSize = _defaultOrthoSize;
}

void Ui_Intro::WireQuitPanel() {
    const auto onClick = [this](Button& button, Action action) {
        OnClickInScene(button, this, PlayClickSound);
        OnClickInScene(button, this, std::move(action));
    };
    onClick(*YesBtn, [] { Device().process.Quit(); });
    onClick(*NoBtn, [this] {
        // The press that answered must not count as a tap on the title.
        constexpr float kTapLockSeconds = 0.1f;
        // Closing the panel sets time running again before the short wait is armed.
        SetQuitPanel(false);
        _tapRelease = After(this, kTapLockSeconds, [this] { _isShowQuitCanvas = false; });
    });
    onClick(*MoreGamesBtn, [this] { ShowMoreGames(); });
}

void Ui_Intro::ShowMoreGames() {
    // The open quit panel holds time at 0, so it is released before the fade and the scene change.
    Time::SetScale(1);
    if (!QZ::CanShowMoreGames()) return QZ::MoreManager::Instance().openMoregameDeveloperPage();
    const Ref<Ui_Background> backdrop = FindInWorld<Ui_Background>();
    backdrop->SetActive(false);
    UiManager::FadeCanvas(*QuitPanel, 0, kFadeSeconds).OnEnd(backdrop, [backdrop] { backdrop->SetActive(true); });
    Globals.MoreGamePrevScene = GameSceneTag::Intro;
    ChangeScene(GameSceneTag::MoreGame);
}

// While the story shows, the back key ends it; otherwise it opens or closes the quit panel.
void Ui_Intro::StepBack() {
    if (_isShowStory) {
        _isShowStory = false;
        return BackTitle();
    }
    // A release still pending from the No button would clear the flag under a panel reopened
    // within 0.1 seconds, and taps would reach the title.
    _tapRelease.Cancel();
    // Asks the panel itself, because the flag stays set for a moment after No has closed it.
    _isShowQuitCanvas = !QuitPanel->IsActiveSelf();
    SetQuitPanel(_isShowQuitCanvas);
}

void Ui_Intro::SetQuitPanel(bool isOpen) const {
    Time::SetScale(isOpen ? 0 : 1);
    QuitPanel->SetActive(isOpen);
    isOpen ? AudioManager::GetInstance().Pause() : AudioManager::GetInstance().UnPause();
}

void Ui_Intro::ChangeScene(GameSceneTag sceneTag) {
    constexpr float kCameraResetDelay = 0.5f;
    if (Globals.IsChangeScene) return;
    Globals.IsChangeScene = true;
    // Ends the title's own tweens before the whole canvas fades.
    KillTweens(*TitleCanvasGroup);
    GameManager::GetInstance().UiMgr().FadeCanvas(0, kFadeSeconds).OnComplete(this, [sceneTag] {
        GameManager& game = GameManager::GetInstance();
        game.ChangeScene(sceneTag);
        // This screen is gone by then.
        After(game, kCameraResetDelay, ResetCamera);
    });
}

void Ui_Intro::PermissionCheck() {
    for (const char* name : {"android.permission.READ_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE"}) {
        // Permissions already granted are not requested again.
        if (!Device().process.HasPermission(name)) Device().process.RequestPermission(name);
    }
}

}  // namespace qv
