/*
 * Holds the tutorial's state and the parts its lessons are built from. Tutorial_QuarnSlide starts
 * the lesson for a step and NextStep moves on; the Teach methods combine the caption, hand, arrow
 * and mask helpers and leave their timers in _script. StartTutorial needs the references from the
 * template and the game manager to be set first.
 */
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/core/events.h"

namespace qv {

class Game_QuarnManager;
class Game_SkarnManager;
class Player;
class SpriteMask;
class SpriteRenderer;
class Text;

// Declared in playing order, as NextStep adds one to the value. A new lesson goes before End and
// needs a case in Tutorial_QuarnSlide or a row in kSlideLessons.
enum class Tutorial_Tag {
    Slide_2x2,
    Highlight_Bullet,
    Highlight_Auto_Attack,
    Slide_4x4,
    Slide_8x8,
    Slide_16x16,
    Slide_32x32,
    Highlight_Combo,
    Touch_Skarn,
    End
};

enum class Tutorial_HandTag { Put, Stand, End };

// The scripted first game: nine lessons on a fixed board, followed by a real game.
class Game_Tutorial : public Component {
public:
    // Given by the template
    Ref<SpriteRenderer> Hand;
    Ref<Text> TutorialText;
    Ref<Text> TutorialSubText;
    Ref<Object> Arrow;

    // Given by the game manager
    Game_QuarnTypeTag GameQuarnType = Game_QuarnTypeTag::Game_4x4;
    Ref<Game_QuarnManager> Game_QuarnMgr;
    Ref<Game_SkarnManager> Game_SkarnMgr;

    // One slot per step, holding the hand's loop where the lesson has one, for NextStep to kill.
    std::array<Tween, kCountOf<Tutorial_Tag>> TutorialSequence;
    std::vector<SpritePtr> HandSprite;  // by Tutorial_HandTag
    Ref<Object> TutorialPanel;

    Event_Int OnAddBullet;
    // Answered later by OnBackgroundReset, from a timer, the player's tap or Tutorial_End.
    Event_Default OnBackgroundStop;
    Event_Default OnBackgroundReset;
    Event_Default OnTutorialEnd;
    Event_Bool OnSetFever;

    Tutorial_Tag Step() const { return _tutorialNum; }

    void StartTutorial(float duration);
    void Tutorial_QuarnSlide(Tutorial_Tag step);
    void Tutorial_PlayerFire();
    void Tutorial_End();

    void InstantiateTutorialPanel(int index);
    void SetTutorialObjectOfSlide(int startRow, int startColumn, int endRow, int endColumn);
    void SetTutorialObjectActive(bool isActive);
    void SetHandMoveAnimation(Vec3 start, Vec3 end, Tutorial_Tag step);
    void SetHandTouchAnimation(Tutorial_Tag step);

private:
    void OnCreate() override;
    void NextStep();
    void TeachSlide(Tutorial_Tag step);
    void TeachAmmunition();
    void TeachAutoAttack();
    void TeachCombo();
    void TeachTap();
    void CloseBoard();

    void Say(std::string_view text, Vec3 position);
    void Spotlight(Vec3 position);
    Action ShowHand(Tutorial_HandTag picture);
    Vec3 CellAt(int row, int column) const;
    Player& Fighter() const;

    std::vector<Template> _tutorialPanelPrefab;
    Tutorial_Tag _tutorialNum = Tutorial_Tag::Slide_2x2;
    // Belongs to the current TutorialPanel and is replaced with it; slides need at least three.
    std::vector<Ref<SpriteMask>> _tutorialPanelMask;
    // Owns the lessons' timers and watchers, and the wait for the end.
    Scope _script;
};

}  // namespace qv
