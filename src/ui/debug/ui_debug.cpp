/*
 * Connects the debug panel's widgets to the live state in Globals and UserData. OnStart wires the
 * switches, the money label, the buttons and the number inputs; after that, their listeners write
 * straight into that state. Resetting progress and clearing the stages also save the user data.
 * The skill buttons change nothing themselves and only raise an event with their skill.
 */
#include "ui/debug/ui_debug.h"

#include <limits>
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "game/flow/game_manager.h"
#include "ui/debug/number_input.h"

namespace qv {
namespace {

// `flag` is the toggle's value, or with `isInverted` its opposite.
void Bind(Toggle& toggle, bool& flag, bool isInverted = false) {
    // The inequality flips the value when isInverted is set: a flag of true shows the toggle as
    // off, and switching it on stores false. The toggle takes its state before the listener
    // exists, so this first setting does not write back.
    toggle.SetOn(flag != isInverted);
    // The flag is held by reference and must outlive the toggle.
    toggle.OnValueChanged.AddListener(toggle, [&flag, isInverted](bool isOn) { flag = isOn != isInverted; });
}

void SetGameSpeed(float scale) {
    Globals.GameTimeScale = scale;
    Time::SetScale(scale);
}

void ResetProgress() {
    UserData.ClearStage.fill(1);
    UserData.PlayerLevel.fill(1);
    UserData.SkillLevel.fill(1);
    UserData.HighScore.fill(0);
    // Adding the negated balance brings the money to zero: 500 is met with -500.
    UserData.AddMoney(-UserData.Money);
    UserData.IsShowReview = false;
    UserData.PlayerType = PlayerType::Player1;
    Globals.IsTutorialComplete = false;
    ResourceManager::GetInstance().SaveUserData();
}

void ClearAllStages() {
    for (int board = 0; board < kCountOf<Game_QuarnTypeTag>; ++board) {
        // Boards can differ in length, so each one gets its own last stage.
        UserData.ClearStage[board] = Globals.LastStageOf(static_cast<Game_QuarnTypeTag>(board));
    }
    ResourceManager::GetInstance().SaveUserData();
}

}  // namespace

void Ui_Debug::OnStart() {
    WireSwitches();
    // The label follows the balance, so the money buttons need not refresh it.
    Watch(
        this, [] { return UserData.Money; },
        [this](int money) { MoneyText->SetText("Money :" + std::to_string(money)); });
    WireButtons();
    WireInputs();
}

void Ui_Debug::WireSwitches() {
    Bind(*BulletLimitToggle, Globals.IsLimitBullet, true);
    Bind(*Bullet2xToggle, Globals.IsBulletX2);
    Bind(*ShowEnemyHpToggle, Globals.IsShowEnemyHp);
    Bind(*StageGoldToggle, Globals.IsShowStageGold);
    Bind(*RemoveAdsToggle, Globals.IsRemoveAds);
}

void Ui_Debug::WireButtons() {
    BackBtn->OnClick.AddListener(this, [this] { Close(); });
    MoneyX10K_Btn->OnClick.AddListener(this, [] { UserData.AddMoney(10'000); });
    MoneyX100K_Btn->OnClick.AddListener(this, [] { UserData.AddMoney(100'000); });
    TimeX1->OnClick.AddListener(this, [] { SetGameSpeed(1); });
    TimeX2->OnClick.AddListener(this, [] { SetGameSpeed(2); });
    TimeX3->OnClick.AddListener(this, [] { SetGameSpeed(3); });
    ResetBtn->OnClick.AddListener(this, ResetProgress);
    AllStageClearBtn->OnClick.AddListener(this, ClearAllStages);

    SkillBtns = SkillBtnParent->FindAllInChildren<Button>(Search::All);
    // A button's place in the search result is its SkillType: the third one found raises value 2.
    // Reordering the children in the scene changes which skill each raises.
    for (int skill = 0; skill < std::ssize(SkillBtns); ++skill) {
        SkillBtns[skill]->OnClick.AddListener(this,
                                              [this, skill] { OnClickSkillBtn.Invoke(static_cast<SkillType>(skill)); });
    }
}

void Ui_Debug::WireInputs() {
    constexpr int kNoLimit = std::numeric_limits<int>::max();
    // The limit is read once, here; a later change of GameQuarnType does not move it.
    OnNumberTyped(*StageInputField, Globals.LastStageOf(Globals.GameQuarnType),
                  [](int stage) { Globals.StageNumber = stage; });
    OnNumberTyped(*SlotStageInputfield, kNoLimit, [](int stages) { Globals.GetSkillEveryStage = stages; });
    OnNumberTyped(*UfoTimeInputField, kNoLimit,
                  [](int seconds) { Globals.ShowBonusStageTime = static_cast<float>(seconds); });
}

// During play the panel is only hidden. Elsewhere it leaves for the main scene, unless a scene
// change is already under way.
void Ui_Debug::Close() const {
    GameManager& game = GameManager::GetInstance();
    if (game.CurrentSceneTag() == GameSceneTag::Play) return SetActive(false);
    if (!Globals.IsChangeScene) game.ChangeSceneNormal(GameSceneTag::Main);
}

}  // namespace qv
