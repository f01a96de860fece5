/*
 * Places and animates what a lesson shows. InstantiateTutorialPanel has to run first, since the
 * mask helpers work on the list it fills. SetTutorialObjectOfSlide lays out a whole slide, while
 * Spotlight and Say serve lessons about a single spot. The hand's animations loop without end and
 * are stored in TutorialSequence under their step, where other methods find and kill them.
 */
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/motion.h"
#include "foundation/data/globals.h"
#include "game/board/game_quarn_manager.h"
#include "game/tutorial/game_tutorial.h"

namespace qv {

void Game_Tutorial::InstantiateTutorialPanel(int index) {
    if (TutorialPanel) TutorialPanel->Destroy();
    TutorialPanel = _tutorialPanelPrefab[index].Instantiate(&Self());
    _tutorialPanelMask = TutorialPanel->FindAllInChildren<SpriteMask>(Search::All);
}

void Game_Tutorial::SetTutorialObjectActive(bool isActive) {
    // OnCreate calls this before the first lesson has made a panel.
    if (TutorialPanel) TutorialPanel->SetActive(isActive);
    TutorialText->SetActive(isActive);
    Hand->SetActive(isActive);
    Arrow->SetActive(isActive);
}

// On a narrow screen the words move in from the edge.
void Game_Tutorial::Say(std::string_view text, Vec3 position) {
    TutorialText->SetText(text);
    TutorialText->Alignment = Align::Bottom;
    constexpr float kMargin = 0.1f;
    // Measured after SetText, as the width depends on the words. With a camera 6 wide and words 4
    // wide, reach is (6 - 4) / 2 - 0.1 = 0.9, so x = 1.5 becomes 0.9. Words wider than the screen
    // get 0, which keeps the clamp's lower bound from passing its upper one.
    const float reach = glm::max(0.0f, (Globals.CameraWidth - TutorialText->DrawnSize().x) / 2 - kMargin);
    TutorialText->SetPosition({glm::clamp(position.x, -reach, reach), position.y, position.z});
    TutorialText->SetActive(true);
}

void Game_Tutorial::Spotlight(Vec3 position) {
    // Stacked on one point, the masks act as one. They are switched on here because
    // TeachAmmunition turns them off.
    for (const auto& mask : _tutorialPanelMask) {
        mask->SetActive(true);
        mask->SetPosition(position);
    }
}

void Game_Tutorial::SetTutorialObjectOfSlide(int startRow, int startColumn, int endRow, int endColumn) {
    constexpr Vec3 kHandOffset{0.5f, -0.5f, 0};
    const Vec3 start = CellAt(startRow, startColumn);
    // Whole-number division: from column 4 to 3 the middle is 7 / 2 = 3, the end cell itself, so
    // two masks coincide on a slide of one cell.
    const Vec3 middle = CellAt((startRow + endRow) / 2, (startColumn + endColumn) / 2);
    const Vec3 end = CellAt(endRow, endColumn);

    for (const auto& mask : _tutorialPanelMask) mask->Self().SetLocalScale(Game_QuarnMgr->GetBlockScale());
    _tutorialPanelMask[0]->SetPosition(start);
    _tutorialPanelMask[1]->SetPosition(middle);
    _tutorialPanelMask[2]->SetPosition(end);

    Arrow->SetActive(true);
    Arrow->SetPosition(middle);
    Arrow->SetRotation(AngleOf(end - start));
    SetHandMoveAnimation(start + kHandOffset, end + kHandOffset, _tutorialNum);
}

Action Game_Tutorial::ShowHand(Tutorial_HandTag picture) {
    return [this, picture] { Hand->Sprite = HandSprite[Index(picture)]; };
}

void Game_Tutorial::SetHandMoveAnimation(Vec3 start, Vec3 end, Tutorial_Tag step) {
    constexpr float kRestBefore = 0.7f;
    constexpr float kMoveSeconds = 0.5f;
    constexpr float kRestAfter = 1;
    // Heads each round and brings the hand back to the start; a round lasts 0.7 + 0.5 + 1 = 2.2
    // seconds.
    const auto placeHand = [this, start] {
        Hand->SetPosition(start);
        Hand->SetActive(true);
    };
    TutorialSequence[Index(step)] = Sequence(*this)
                                        .Call(this, placeHand)
                                        .Call(this, ShowHand(Tutorial_HandTag::Stand))
                                        .Wait(kRestBefore)
                                        .Then(TweenMove(Hand->Self(), end, kMoveSeconds))
                                        .Wait(kRestAfter)
                                        .Loop();
}

void Game_Tutorial::SetHandTouchAnimation(Tutorial_Tag step) {
    constexpr float kPoseSeconds = 0.2f;
    const Sequence taps(*this);
    // The loop joins the last Stand to the first, so a round of 0.6 seconds shows Stand for 0.4
    // and Put for 0.2.
    for (const auto pose : {Tutorial_HandTag::Stand, Tutorial_HandTag::Put, Tutorial_HandTag::Stand}) {
        taps.Call(this, ShowHand(pose)).Wait(kPoseSeconds);
    }
    TutorialSequence[Index(step)] = taps.Loop();
}

}  // namespace qv
