/*
 * Scales the slot page, starts its spin and schedules the stop, all in one go at the start.
 */
#include "ui/debug/ui_slot_test.h"

#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "ui/play/ui_slot_page.h"

namespace qv {

void Ui_SlotTest::OnStart() {
    constexpr float kScaleSeconds = 0.5f;
    constexpr float kStartInterval = 0.1f;
    constexpr float kStopInterval = 0.3f;
    // Comes before the spin, so the page starts with the levels already raised.
    UserData.SkillLevel.fill(Globals.MaxSkillLevel);
    SlotPage->SetSlotScale({0.8f, 0.8f, 1}, kScaleSeconds);
    SlotPage->StartSlot(kStartInterval);
    SlotPage->StopSlot(Globals.SlotRotateTime, kStopInterval);
}

}  // namespace qv
