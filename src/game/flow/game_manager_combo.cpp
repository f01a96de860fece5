/*
 * Judges each batch of merges against the last record. A batch whose largest tile beats
 * ComboBlockNum lengthens the combo; otherwise the combo restarts at 1. Going past
 * Globals.FeverComboNum starts the fever.
 */
#include <algorithm>

#include "foundation/media/vibrator.h"
#include "game/board/block.h"
#include "game/flow/board_effects.h"
#include "game/flow/game_manager.h"
#include "services/games/achievement_manager.h"
#include "shooter/fighter/player.h"
#include "ui/play/ui_play.h"

namespace qv {

void GameManager::CompareCombo(std::vector<Ref<Block>>& merged) {
    const auto isSmaller = [](const Ref<Block>& a, const Ref<Block>& b) {
        return a->BlockData.Number < b->BlockData.Number;
    };
    // The batch must not be empty. The first one records its smallest tile: after 4 and 16 the
    // record is 4, so an 8 can follow.
    if (Combo == 0) return RestartCombo(**std::min_element(merged.begin(), merged.end(), isSmaller));

    // An ascending sort through reverse iterators leaves the caller's list in descending order,
    // with the largest in front.
    std::stable_sort(merged.rbegin(), merged.rend(), isSmaller);
    const Block& largest = *merged.front();
    if (largest.BlockData.Number <= ComboBlockNum) return RestartCombo(largest);

    ShowComboStep(*Game_QuarnMgr, largest, Combo);
    OnIncreaseCombo.Invoke(Combo);
    ComboBlockNum = largest.BlockData.Number;
    if (++Combo > Globals.FeverComboNum) return StartComboFever();
    Vibrator::Vibrate(VibrateIntensityTag::Weak_Short);
}

void GameManager::RestartCombo(const Block& record) {
    Combo = 1;
    ComboBlockNum = record.BlockData.Number;
    Vibrator::Vibrate(VibrateIntensityTag::Weak_Short);
}

void GameManager::StartComboFever() {
    AchievementManager& achievements = AchievementManager::GetInstance();
    achievements.ApplyAchievement(GPGSIds::achievement_fever);
    Vibrator::Vibrate(VibrateIntensityTag::Strong_Short);
    Fighter().IsFever.Force(true);
    // With a FeverComboNum of 5, the fever starts at a combo of 6 and passes 0; a combo of 7
    // passes 1.
    if (Display()) Display()->SetComboFeverText(Combo - Globals.FeverComboNum - 1, Globals.FeverTime);
    achievements.ComboAchievementComplete(Combo);
}

}  // namespace qv
