#pragma once

#include "engine/core/lifetime.h"
#include "foundation/data/tags.h"

namespace qv {

class Button;

// The record behind one skill button.
struct SkillBtn : Tracked {
    Ref<Button> SkillButton;
    qv::SkillType SkillType = qv::SkillType::End;
    int SkillNum = 1;

    void SetSkillText() const;
};

}  // namespace qv
