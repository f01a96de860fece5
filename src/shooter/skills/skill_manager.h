#pragma once

#include <array>

#include "engine/scene/component.h"
#include "foundation/core/events.h"

namespace qv {

class SkillManager : public Component {
public:
    // The field answers OnUsedSkill by raising that skill's own event.
    Event_Skill OnUsedSkill;
    std::array<Event_Default, kCountOf<SkillType> + 1> OnSkill;

    static void SetAllSkillLevel(int level);
    static int GetSkillUpgradeCost() { return 0; }
};

}  // namespace qv
