/*
 * Shows the stages of the chosen board as a scrolling grid and reports which one was picked. A
 * single set of buttons, made in OnCreate for the highest stage count, serves all boards;
 * ShowSelectStage relabels and repositions it for the board in Globals. IsChangeCanvas is false
 * only while the panel is in use, and Leave raises it before telling the menu. The player's
 * progress, read through NextStage, decides which stages are cleared, open or locked.
 */
#include "ui/menu/ui_stage_select.h"

#include <fmt/format.h>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scrollbar.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"

namespace qv {
namespace {

// Gives the number, counted from 1, of the stage to play next on the current board. With 7, stages
// 1 to 6 are cleared, 7 is open and 8 onward are locked.
int NextStage() {
    return UserData.ClearStage[Index(Globals.GameQuarnType)];
}

}  // namespace

void Ui_StageSelect::OnCreate() {
    // Must be loaded before the buttons are made, because AddStageButton calls SetStage, which
    // picks an outline from this list.
    _clearOutlineType = ResourceManager::GetInstance().LoadClearOutLine();
    _planetImg = PlantObj->FindAllInChildren<Image>();
    // Kept as the full size, since SetScrollRect may halve the content later.
    DefaultContentSize = ScrollViewContentObj->Size();
    for (int index = 0; index < Globals.FinalStage; ++index) AddStageButton(index);
}

void Ui_StageSelect::OnStart() {
    BackBtn->OnClick.AddListener(this, [this] {
        if (IsChangeCanvas || Globals.IsChangeScene) return;
        PlayClickSound();
        Leave();
    });
    // Planets and arrows keep moving while the panel fades; hiding buttons and reading the back
    // key stop as soon as it is out of use.
    EveryFrame([this] {
        MovePlanets();
        UpArrowObj->SetActive(StageScrollBar->Value() < 1);
        DownArrowObj->SetActive(StageScrollBar->Value() > 0);
        if (IsChangeCanvas) return;
        HideButtonsOffScreen();
        if (!Globals.IsChangeScene && Input().TakeKeyDown(Key::Back)) Leave();
    });
}

void Ui_StageSelect::AddStageButton(int index) {
    Object& stage = Object::Create(fmt::format("Stage{}", index + 1), ScrollViewContentObj.Get(), StageBtnPrefab);
    // Fills rows of four from left to right and downward. Index 5 is column 1, row 1, so it lies
    // 150 right of and 150 below the first button.
    stage.SetAnchoredPosition(stage.AnchoredPosition() + Vec2(index % kColumns, -(index / kColumns)) * kPitch);
    _stageRects.emplace_back(stage);
    _defaultStageAnchorPos.push_back(stage.AnchoredPosition());
    SetStage(index);
    stage.Get<Button>()->OnClick.AddListener(this, [this, index] {
        if (!Globals.IsChangeScene && index <= NextStage()) ClickStageBtn(index);
    });
}

void Ui_StageSelect::SetStage(int stageNum) {
    const Color kClearColor = HexColor(0xfcca32);
    const int number = stageNum + 1;
    const bool isCleared = number < NextStage();
    const Object& stage = *_stageRects.at(stageNum);
    const auto texts = stage.FindAllInChildren<Text>(Search::All);
    texts[0]->SetText(isCleared ? "CLEAR" : "STAGE");
    texts[0]->Tint = isCleared ? kClearColor : kWhite;
    texts[1]->SetText(std::to_string(number));

    Button& button = *stage.Get<Button>();
    button.TargetGraphic->Sprite = _clearOutlineType[isCleared ? 1 : 0];
    button.SetInteractable(number <= NextStage());
}

void Ui_StageSelect::ShowSelectStage() {
    IsChangeCanvas = false;
    ScrollViewContentObj->SetAnchoredY(0);
    // Speed left from an earlier scroll would carry the list away from the row that SetScrollRect
    // is about to show.
    StageScrollRect->StopMovement();
    SetScrollRect();
    // The board or the player's progress may have changed since the last showing, so all labels
    // and locks are set anew.
    for (int index = 0; index < Globals.FinalStage; ++index) SetStage(index);
}

void Ui_StageSelect::SetScrollRect() {
    constexpr float kTopInset = 5;
    // The buttons hang from the content's middle, which rises by a quarter when the content is halved.
    const bool isHalved = Globals.GameQuarnType == Game_QuarnTypeTag::Game_6x6;
    // A content 3000 high shrinks to 1500 on the 6x6 board. Its middle rises by 750, and the
    // buttons are lowered by the same 750 to stay in place.
    const Vec2 drop{0, isHalved ? DefaultContentSize.y * 0.25f : 0};
    for (std::size_t i = 0; i < _stageRects.size(); ++i) {
        // Worked out from the stored positions and not the current ones, so repeated showings do
        // not add up the drop.
        _stageRects[i]->SetAnchoredPosition(_defaultStageAnchorPos[i] - drop);
    }
    ScrollViewContentObj->SetSize(DefaultContentSize * Vec2(1, isHalved ? 0.5f : 1));
    // Scrolls to the row of the next stage: stage 7 gives (7 - 1) / 4 = 1, and so an offset of 150
    // + 5 = 155.
    const int row = (NextStage() - 1) / kColumns;
    ScrollViewContentObj->SetAnchoredY(static_cast<float>(row) * kPitch + kTopInset);
}

void Ui_StageSelect::ClickStageBtn(int idx) {
    PlayClickSound();
    // Stored before the event, because the menu's listener reads StageNumber to decide on an
    // advert.
    Globals.StageNumber = idx + 1;
    OnClickStageBtn.Invoke();
}

// Moves the planets round an ellipse about (360, 0). Angle 0 is its top, and the angle falls, so
// they run counterclockwise, one round taking 2π / 0.08, about 79 seconds at any frame rate.
void Ui_StageSelect::MovePlanets() {
    const Vec2 kOrbitCenter{360, 0};
    const Vec2 kOrbitRadius{500, 250};
    constexpr float kRadiansPerSecond = 0.08f;
    for (std::size_t i = 0; i < _planetRotate.size(); ++i) {
        float& angle = _planetRotate[i];
        _planetImg[i]->Self().SetAnchoredPosition(kOrbitCenter + Vec2(glm::sin(angle), glm::cos(angle)) * kOrbitRadius);
        angle -= kRadiansPerSecond * Time::Delta();
    }
}

void Ui_StageSelect::HideButtonsOffScreen() const {
    const int stageCount = Globals.LastStageOf(Globals.GameQuarnType);
    for (int index = 0; index < Globals.FinalStage; ++index) {
        const float y = _stageRects[index]->Position().y;
        // Tests the button's own position and not its edges. Buttons beyond the board's last stage
        // stay hidden wherever they lie.
        _stageRects[index]->SetActive(index < stageCount && y > 0 && y < Screen::Size().y);
    }
}

void Ui_StageSelect::Leave() {
    // Raised before the event, so the next frame cannot leave a second time.
    IsChangeCanvas = true;
    OnChangeMainScene.Invoke();
}

}  // namespace qv
