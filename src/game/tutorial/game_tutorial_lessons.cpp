/*
 * Sets up the lessons and decides what moves them on. Slide lessons take their cells, direction
 * and caption from kSlideLessons and wait for the player's slide, whereas ammunition, auto attack
 * and combo run on timers that call NextStep. The tapping lesson calls no NextStep: the wait in
 * StartTutorial ends it. The panel, the masks, the font size and the fighter's stop carry over
 * from lesson to lesson, so a change to one can show in those after it.
 */
#include <algorithm>

#include "engine/reactive/timers.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "foundation/data/globals.h"
#include "game/board/game_quarn_manager.h"
#include "game/tutorial/game_tutorial.h"
#include "shooter/fighter/player.h"

namespace qv {
namespace {

struct SlideLesson {
    struct Cell {
        int row;
        int column;
    };

    Tutorial_Tag step;
    InputDirection direction;
    Cell from;
    Cell to;
    // The caption stands at this offset from its cell, or from the world's origin when it has none.
    std::optional<Cell> captionCell;
    Vec2 captionOffset;
};

// Row 0 is the top one, as sliding Top goes from row 2 to row 0. Each direction has to agree with
// its cells, because the input lock goes by the one and the arrow and hand by the other.
const SlideLesson kSlideLessons[] = {
    {Tutorial_Tag::Slide_2x2, InputDirection::Right, {2, 1}, {2, 3}, {}, {0, -1}},
    {Tutorial_Tag::Slide_4x4, InputDirection::Top, {2, 4}, {0, 4}, {{1, 4}}, {-0.7f, 0}},
    {Tutorial_Tag::Slide_8x8, InputDirection::Left, {0, 4}, {0, 3}, {{0, 3}}, {0, 0.7f}},
    {Tutorial_Tag::Slide_16x16, InputDirection::Bottom, {0, 0}, {1, 0}, {{0, 1}}, {0.7f, 0}},
    {Tutorial_Tag::Slide_32x32, InputDirection::Right, {4, 0}, {4, 1}, {{4, 1}}, {0.7f, 0}},
};

// TeachAmmunition shrinks the caption once and TeachAutoAttack again for its own length: 1, 0.8,
// 0.64, and back to 0.8 for the lessons that follow.
constexpr float kTextShrink = 0.8f;

// The words reach away from their cell on the side of the offset, so that they run into no tile.
Align AwayFromCell(Vec2 offset) {
    if (offset.x < 0) return Align::Right;
    return offset.x > 0 ? Align::Left : Align::Bottom;
}

}  // namespace

void Game_Tutorial::TeachSlide(Tutorial_Tag step) {
    const auto lesson = std::ranges::find(kSlideLessons, step, &SlideLesson::step);
    if (lesson == std::end(kSlideLessons)) return;
    // Made once, in the first lesson; the later ones use this panel and its masks.
    if (step == Tutorial_Tag::Slide_2x2) {
        InstantiateTutorialPanel(0);
        Fighter().SetStop(true);
    }
    const auto& anchor = lesson->captionCell;
    TutorialText->SetPosition((anchor ? CellAt(anchor->row, anchor->column) : Vec3(0)) +
                              Vec3(lesson->captionOffset, 0));
    TutorialText->Alignment = AwayFromCell(lesson->captionOffset);
    // Only the slide being taught gets through, so OnSlideBlock can be taken as the lesson done.
    Game_QuarnMgr->SetInputLockExceptOneKey(lesson->direction);
    SetTutorialObjectOfSlide(lesson->from.row, lesson->from.column, lesson->to.row, lesson->to.column);
}

void Game_Tutorial::TeachAmmunition() {
    for (const auto& mask : _tutorialPanelMask) mask->SetActive(false);
    SetTutorialObjectActive(false);
    TutorialPanel->SetActive(true);
    OnBackgroundStop.Invoke();
    Globals.BulletTextEffectDuration = 5;

    After(_script, 1.5f, [this] {
        TutorialText->FontSize *= kTextShrink;
        // For a camera 120 high, the words stand 5 + 8 = 13 above the top left cell.
        Say("+ AMMO!", CellAt(0, 0) + Vec3(0, Globals.CameraHeight / 24 + Globals.CameraHeight / 15, 0));
        Game_QuarnMgr->SetInputLockAll(true);
    });
    After(_script, 4.5f, [this] {
        Globals.BulletTextEffectDuration = GlobalState().BulletTextEffectDuration;
        NextStep();
    });
}

void Game_Tutorial::TeachAutoAttack() {
    TutorialText->FontSize *= kTextShrink;
    const auto followFighter = [this] {
        Spotlight(Fighter().Position());
        Say("AUTO ATTACK!", Fighter().Position() + Vec3(0.1f, Globals.CameraHeight / 24, 0));
    };
    // Called once directly, so that the words set by Tutorial_QuarnSlide are replaced before the
    // first late frame.
    followFighter();
    Self().LateFrames().While(
        _script, [this] { return _tutorialNum == Tutorial_Tag::Highlight_Auto_Attack; }, followFighter);

    After(_script, 2, [this] {
        Fighter().SetStop(false);
        OnBackgroundReset.Invoke();
    });
    After(_script, 6, [this] {
        Fighter().SetStop(true);
        TutorialText->FontSize /= kTextShrink;
        NextStep();
    });
}

void Game_Tutorial::TeachCombo() {
    const Vec3 lastTile = CellAt(4, 4);
    Spotlight(lastTile);
    Say("4 COMBO FEVER!", lastTile + Vec3(0, 0.4f, 0));
    Arrow->SetActive(false);
    Fighter().IsStop = true;
    OnBackgroundStop.Invoke();
    OnSetFever.Invoke(true);
    CloseBoard();
    // Restored by the 2-second timer below, or by Tutorial_End if the enemies are gone sooner.
    Globals.ComboEffectDuration = 2;

    After(_script, 2, [this] {
        OnBackgroundReset.Invoke();
        Fighter().SetStop(false);
        OnSetFever.Invoke(false);
        SetTutorialObjectActive(false);
        Fighter().IsStop = false;
        Globals.ComboEffectDuration = GlobalState().ComboEffectDuration;
    });
    // Counted from the start of the lesson, so 8 seconds follow the restoring above.
    After(_script, 10, [this] { NextStep(); });
}

void Game_Tutorial::TeachTap() {
    SetTutorialObjectActive(false);
    CloseBoard();
    Fighter().SetStop(false);
    After(_script, 2, [this] { Tutorial_PlayerFire(); });
}

void Game_Tutorial::Tutorial_PlayerFire() {
    Say("TAP TAP!\nPOWER UP", {1.5f, 1.5f, 0});
    TutorialSubText->SetText("POWER UP");
    // Multiplies the present size, so a second call would leave 0.36 of the first.
    TutorialSubText->FontSize *= 0.6f;
    OnBackgroundStop.Invoke();
    Fighter().SetStop(true);
    Hand->SetPosition({0, 1.5f, 0});
    Hand->SetActive(true);

    const auto hasTapped = [this] { return Fighter().IsDoubleBullet.Value(); };
    Frames().When(_script, hasTapped, [this] {
        OnBackgroundReset.Invoke();
        TutorialSubText->SetActive(true);
        Fighter().SetStop(false);
    });
    // Has no condition of its own and runs until _script ends.
    Self().LateFrames().Subscribe(_script,
                                  [this] { TutorialSubText->SetPosition(Fighter().Position() - Vec3(0, 0.5f, 0)); });

    // The hand outlasts the first double bullet and goes when MoveNum is used up.
    const auto isSpent = [this] { return Fighter().MoveNum <= 0; };
    Frames().When(_script, isSpent, [this] {
        Hand->SetActive(false);
        TutorialSequence[Index(Tutorial_Tag::Touch_Skarn)].Kill();
    });
    SetHandTouchAnimation(Tutorial_Tag::Touch_Skarn);
}

}  // namespace qv
