/*
 * Gathers the skill buttons and lets one typed number set the level of all skills.
 */
#include "ui/debug/ui_skill_test.h"

#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "ui/debug/number_input.h"

namespace qv {

void Ui_SkillTest::OnCreate() {
    SkillBtns = SkillBtnObj->FindAllInChildren<Button>(Search::All);
    // The highest level is read once, when the listener is added.
    OnNumberTyped(*SkillLevelInput, Globals.MaxSkillLevel, [](int level) { UserData.SkillLevel.fill(level); });
}

}  // namespace qv
