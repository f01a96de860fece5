/*
 * Sets all skills to one level, without a save here.
 */
#include "shooter/skills/skill_manager.h"

#include "foundation/data/user_data.h"

namespace qv {

void SkillManager::SetAllSkillLevel(int level) {
    UserData.SkillLevel.fill(level);
}

}  // namespace qv
