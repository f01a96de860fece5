#pragma once

#include <array>

#include "foundation/data/tags.h"

namespace qv {

// What the object of each skill's button is called.
inline constexpr auto kSkillButtonNames =
    TableOf<SkillType, const char*>({"HorizontalLaser", "VerticalLaser", "GuidMissile", "Frozen", "EMP", "Nuclear",
                                     "Timer", "Lightning", "BlockDestroy"});

}  // namespace qv
