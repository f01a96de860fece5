#pragma once

#include "content/theme/layout.h"

namespace qv {

class Ui_BonusStage;
class Ui_Bullet;
class Ui_FeverOutline;
class Ui_SkillButton;
class Ui_SlotPage;
class Ui_Warning;

// The pages of the play display.
Ui_Bullet& AddAmmunitionRow(Object& parent);
Ui_SkillButton& AddSkillRow(Object& parent);
Ui_FeverOutline& AddFeverOutline(Object& parent);
Ui_Warning& AddWarningPage(Object& parent);
// These two start hidden.
Ui_BonusStage& AddBonusPage(Object& parent);
Ui_SlotPage& AddSlotPage(Object& parent);

// In the world: between the formation and the fighter.
inline constexpr float kBannerHeight = 1.7f;

// A place level with a height in the world, whatever the shape of the screen.
inline theme::Place AtWorldHeight(float x, float worldY, Vec2 size = {}) {
    constexpr float kWorldHeight = 10;
    return {{0.5f, 0.5f + worldY / kWorldHeight}, {x, 0}, size};
}

}  // namespace qv
