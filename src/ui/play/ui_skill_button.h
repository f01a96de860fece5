#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "foundation/data/globals.h"
#include "shooter/skills/skill_btn.h"

namespace qv {

// The row of skill slots. A slot holds one button, with any number of charges of one skill.
class Ui_SkillButton : public Component {
public:
    Template SkillEmpty;
    // By slot; null where it is empty.
    std::array<std::unique_ptr<SkillBtn>, GlobalState::MaxSkillSlot> Skills;
    std::vector<Ref<Object>> SkillSlot;

    // Stacks on the skill's button, else takes the first empty slot, else replaces what the last slot holds.
    SkillBtn& AddSkillBtn(SkillType skill);
    // Uses one charge. The record is gone with its last.
    void RemoveSkillBtn(const SkillBtn& btn);
    void AddSkillSlot();
    int GetCountSkillSlot() const { return static_cast<int>(SkillSlot.size()); }
    // Nothing is switched on while the hammer waits for its tile.
    void SetInteractive(bool interactive) const;
    void RepositionSkill() const;

private:
    void OnCreate() override;
    void RepositionSkillSlot() const;
    SkillBtn& FillSlot(int slot, SkillType skill);
    void EmptySlot(int slot);

    Template _skillBtnPrefab;
    std::vector<SpritePtr> _skillSprite;
};

}  // namespace qv
