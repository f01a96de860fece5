/*
 * Writes a skill's count onto its button's label.
 */
#include "shooter/skills/skill_btn.h"

#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace qv {

void SkillBtn::SetSkillText() const {
    Text& count = *SkillButton->Self().FindInChildren<Text>();
    count.SetText(std::to_string(SkillNum));
    // Two digits need a smaller font: 9 gets 20, 10 gets 16.
    count.FontSize = SkillNum > 9 ? 16 : 20;
}

}  // namespace qv
