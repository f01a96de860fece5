/*
 * Prepares the play display and carries out the orders to show something on it. Creation saves the
 * scene's texts as prefixes and resets the score and play time; the start then ties labels to
 * global values, so that they follow without being told. Several of the show methods only schedule
 * their change for later. The fever countdowns, the buttons and pausing are driven from here but
 * work through the same object's other methods.
 */
#include "ui/play/ui_play.h"

#include <fmt/format.h>
#include "engine/core/screen.h"
#include "engine/reactive/timers.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pointer_router.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "game/flow/game_manager.h"
#include "platform/device.h"
#include "services/ads/ads_manager.h"
#include "ui/play/ui_bonus_stage.h"
#include "ui/play/ui_slot_page.h"

namespace qv {

void Ui_Play::OnCreate() {
    // The limit is global to the renderer and would outlast this display, so OnDestroy sets it
    // back to 0.
    Renderer::TextureLimit = 2;
    // The prefixes must be read before anything is written to these labels, or an old number would
    // become part of them.
    _scoreText = ScoreText->GetText();
    _highScoreText = HighScoreText->GetText();
    _stageText = StageText->GetText();
    _nowStageText = NowStageText->GetText();
    Globals.Score = 0;
    Globals.PlayTime = 0;

    // A backdrop that is already in the world is taken over; the prefab is used only when there is
    // none.
    StarBackground = FindObject("Background");
    if (!StarBackground) StarBackground = ResourceManager::GetInstance().BackgroundPrefab.Instantiate();
    if (SettingPage) HideBehindOverlays();
    ShiftForSafeArea();
}

void Ui_Play::OnStart() {
    constexpr float kSecondsToWiring = 2;
    Watch(
        this, [] { return Globals.Score; }, [this](int score) { SetScoreText(std::to_string(score)); });

    const bool isTutorial = GameManager::GetInstance().CurrentSceneTag() == GameSceneTag::Tutorial;
    // The best score is looked up once for the current game type and does not follow the score
    // during the run. The tutorial shows 0.
    const int best = isTutorial ? 0 : UserData.HighScore[Index(Globals.GameQuarnType)];
    HighScoreText->SetText(_highScoreText + std::to_string(best));

    // Until then the buttons do nothing, and neither does the Back key, whose polling starts in
    // the same call.
    After(this, kSecondsToWiring, [this] { WireButtons(); });
    DriveFever(_comboFeverTimer, *ComboFeverText, _nowComboFeverNum);
    DriveFever(_blockFeverTimer, *BlockFeverText, _nowBlockFeverNum);
    if (StageGold) WatchStageGold();
}

void Ui_Play::OnDestroy() {
    Renderer::TextureLimit = 0;
}

void Ui_Play::ShiftForSafeArea() const {
    constexpr float kUnobstructedTop = 0.98f;
    constexpr float kShift = 50;
    // With a screen 2400 high and a safe area ending at 2300 the ratio is 0.958, so the elements
    // are moved; from 2352 upwards they stay.
    if (Screen::SafeArea().max.y / Screen::Size().y >= kUnobstructedTop) return;

    // All elements get the same height, taken from the score's, whatever their own was. Those that
    // this scene lacks are skipped.
    const float y = ScoreText->Self().AnchoredPosition().y + kShift;
    for (const Ref<Component> element :
         std::initializer_list<Ref<Component>>{ScoreText, NowStageText, HighScoreText, SettingBtn, SkipBtn}) {
        if (element) element->Self().SetAnchoredY(y);
    }
}

void Ui_Play::WatchStageGold() const {
    Watch(
        this, [] { return UserData.Money; },
        [this](int money) { StageGold->SetText(fmt::format("<sprite=0>x{}", money)); });
    Watch(
        this, [] { return Globals.IsShowStageGold; }, [this](bool isShown) { StageGold->SetActive(isShown); });
}

float Ui_Play::TopOfField() const {
    return Camera::Main().ScreenToWorld(ScreenRect(*ScoreBand).min).y;
}

void Ui_Play::SetScoreText(std::string_view text) const {
    ScoreText->SetText(fmt::format("{}{}", _scoreText, text));
}

void Ui_Play::SetStageText(int stage) const {
    StageText->SetText(fmt::format("{} {}", _stageText, stage));
    // The banner has its number on the same line, the small label on a line below.
    NowStageText->SetText(fmt::format("{}\n{}", _nowStageText, stage));
}

void Ui_Play::ShowStageText(float duration) const {
    StageText->SetActive(true);
    After(this, duration, [this] { StageText->SetActive(false); });
}

void Ui_Play::ShowSelectBlockText() const {
    SelectBlockText->SetActive(true);
}

void Ui_Play::CloseSelectBlockText() const {
    SelectBlockText->SetActive(false);
}

void Ui_Play::ShowBonusPage(bool isShowText) {
    AdsManager::GetInstance().LoadRewardVideo();
    Device().analytics.LogEvent("play_event_ufo", {{"ufo", "appear"}});
    BonusPage->SetActive(true);
    BonusPage->SetActiveText(isShowText);
    BonusPage->MoveSpaceShop();

    // A watcher left from an earlier UFO would report the click twice. The new one is set after
    // MoveSpaceShop has cleared IsTouch, as an old touch would otherwise fire it at once.
    _ufoTouchWatcher.Cancel();
    const auto isTouched = [this] { return BonusPage->IsTouch; };
    _ufoTouchWatcher = Frames().When(this, isTouched, [this] {
        BonusPage->SetActive(false);
        OnClickUfo.Invoke();
    });
}

void Ui_Play::ShowSlotPage() const {
    constexpr float kSecondsBetweenStarts = 0.1f;
    constexpr float kSecondsBetweenStops = 0.3f;
    SlotPage->StartSlot(kSecondsBetweenStarts);
    SlotPage->StopSlot(Globals.SlotRotateTime, kSecondsBetweenStops);
}

void Ui_Play::FadeGameOver(float gameoverDuration, bool isFade) const {
    After(this, gameoverDuration, [this, isFade] {
        StageText->SetActive(isFade);
        // This overwrites the banner's stage text, which comes back only with the next
        // SetStageText.
        StageText->SetText("<color=#db4545>GAME OVER</color>");
    });
}

void Ui_Play::ShowContinuePanel(float continueDuration) const {
    // The video is requested now, so that it can load during the delay before the panel appears.
    AdsManager::GetInstance().LoadRewardVideo();
    After(this, continueDuration, [this] { ContinuePanel->SetActive(true); });
}

}  // namespace qv
