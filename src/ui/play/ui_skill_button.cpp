/*
 * Manages the row of skill slots and the buttons in them. SkillSlot and Skills run in parallel:
 * the record at an index belongs to the slot at that index, and is null while the slot is empty.
 * Gaining a skill stacks it on a matching button or puts a new button into a slot; using one up
 * lowers the count and clears the slot at zero.
 */
#include "ui/play/ui_skill_button.h"

#include <algorithm>
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/game_manager.h"
#include "services/games/achievement_manager.h"
#include "services/games/gpgs_ids.h"
#include "ui/skill_name.h"

namespace qv {
namespace {

SkillBtn& Stack(SkillBtn& record) {
    constexpr int kHoard = 10;
    ++record.SkillNum;
    record.SetSkillText();
    if (record.SkillNum >= kHoard) AchievementManager::GetInstance().ApplyAchievement(GPGSIds::achievement_15);
    return record;
}

}  // namespace

void Ui_SkillButton::OnCreate() {
    _skillSprite = ResourceManager::GetInstance().LoadSkillSprite();
    _skillBtnPrefab = ResourceManager::GetInstance().SkillBtnPrefab;
    const int slots =
        TextManager::GetInstance().GetPlayerSkillSlotNum(Index(UserData.PlayerType), UserData.CurrentPlayerLevel());
    // Even if the table gives 0 slots, the player gets one.
    for (int i = 0; i < std::max(slots, 1); ++i) AddSkillSlot();
}

// The returned record belongs to Skills, so the reference holds only until its slot is emptied.
SkillBtn& Ui_SkillButton::AddSkillBtn(SkillType skill) {
    for (const auto& record : Skills) {
        if (record && record->SkillType == skill) return Stack(*record);
    }
    // Stops at the first free slot or, failing that, at the last one. With three full slots the
    // skill in the third is thrown away, however many it had stacked.
    int slot = 0;
    while (Skills[slot] && slot < GetCountSkillSlot() - 1) ++slot;
    EmptySlot(slot);
    return FillSlot(slot, skill);
}

SkillBtn& Ui_SkillButton::FillSlot(int slot, SkillType skill) {
    // The button becomes a child of its slot, so the local position 0 set by RepositionSkill puts
    // it right on the slot.
    auto& button = _skillBtnPrefab.Instantiate<Button>(SkillSlot[slot].Get());
    button.Self().Name = kSkillButtonNames[Index(skill)];
    button.TargetGraphic->Sprite = _skillSprite[Index(skill)];

    Skills[slot] = std::make_unique<SkillBtn>();
    Skills[slot]->SkillButton = button;
    Skills[slot]->SkillType = skill;
    RepositionSkill();
    return *Skills[slot];
}

void Ui_SkillButton::EmptySlot(int slot) {
    if (!Skills[slot]) return;
    // The button goes first, since the record holds the reference needed to destroy it.
    Skills[slot]->SkillButton->Self().Destroy();
    Skills[slot].reset();
}

void Ui_SkillButton::RemoveSkillBtn(const SkillBtn& btn) {
    for (int slot = 0; slot < GetCountSkillSlot(); ++slot) {
        // Records are matched by address, so the argument must be the one kept in Skills; a copy
        // would match nothing.
        if (Skills[slot].get() != &btn) continue;
        // Emptying the slot frees the very record that btn refers to, so neither this method nor
        // its caller may use it afterwards.
        if (--Skills[slot]->SkillNum == 0) return EmptySlot(slot);
        return btn.SetSkillText();
    }
}

void Ui_SkillButton::AddSkillSlot() {
    if (GetCountSkillSlot() == Globals.MaxSkillSlot) return;
    SkillSlot.emplace_back(SkillEmpty.Instantiate(&Self()));
    RepositionSkillSlot();
}

void Ui_SkillButton::RepositionSkillSlot() const {
    constexpr float kPitch = 100;
    // Centres the row on 0: two slots stand at -50 and 50, three at -100, 0 and 100.
    float x = -kPitch * static_cast<float>(GetCountSkillSlot() - 1) / 2;
    for (const auto& slot : SkillSlot) {
        slot->SetLocalPosition({x, slot->LocalPosition().y, 0});
        x += kPitch;
    }
}

void Ui_SkillButton::SetInteractive(bool interactive) const {
    const auto& board = GameManager::GetInstance().Game_QuarnMgr;
    // Only enabling is refused during the erase skill; disabling always goes through.
    if (interactive && board && board->IsOnEraseSkill) return;
    for (const auto& record : Skills) {
        if (record) record->SkillButton->SetInteractable(interactive);
    }
}

void Ui_SkillButton::RepositionSkill() const {
    for (const auto& record : Skills) {
        if (record) record->SkillButton->Self().SetLocalPosition(Vec3(0));
    }
}

}  // namespace qv
