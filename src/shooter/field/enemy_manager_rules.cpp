/*
 * Turns stage, size, ability and depth into an enemy's hit points, score and colours, and decides
 * when the formation has come low enough for a warning. Hit points come from the game's data
 * table; score and warning rest on _downMoveNum, which the sweep counts.
 */
#include <fmt/format.h>

#include "foundation/data/text_manager.h"
#include "shooter/field/enemy_manager.h"

namespace qv {

float EnemyManager::GetEnemyHp(int stage, int size, EnemyAbility enemyAbility) {
    constexpr int kBossHeadStart = 70;
    constexpr int kStagesPerRow = 10;
    // Ten stages share a table row: stages 1 to 10 read row 0 and stage 11 reads row 1, while the
    // head start turns stage 1 into 71 and so row 7.
    if (Globals.GameQuarnType == Game_QuarnTypeTag::Game_6x6 && !Globals.IsInTutorial()) stage += kBossHeadStart;
    const std::string column = fmt::format("{}{}_hp", IsSpecial(enemyAbility) ? "special" : "normal", size);
    // An enemy without hit points would be born dead, and its stage could never end.
    const float hitPoints = TextManager::GetInstance().GameDataText.Float((stage - 1) / kStagesPerRow, column);
    return hitPoints >= 0.1f ? hitPoints : 1;
}

int EnemyManager::GetEnemyScore(float hp, const EnemyData& data) const {
    const float perHitPoint = IsSpecial(data.Ability) ? 100 : 50;
    // With 10 steps down and row 4 the bonus is 10 * (10 + 8 - 13) = 50, so a plain enemy of 3 hit
    // points scores 150 + 50 = 200.
    const int depthBonus = 10 * std::max(_downMoveNum + 2 * data.EnemyY - 13, 0);
    return static_cast<int>(perHitPoint * hp + static_cast<float>(depthBonus));
}

EnemyColor EnemyManager::EnemyAbilityToColor(EnemyAbility ability) {
    if (HasAbility(ability, EnemyAbility::Seperate)) return EnemyColor::Blue;
    if (HasAbility(ability, EnemyAbility::SpeedUp)) return EnemyColor::Red;
    if (HasAbility(ability, EnemyAbility::HpUp)) return EnemyColor::Green;
    if (HasAbility(ability, EnemyAbility::IronBlock)) return EnemyColor::Purple;
    return HasAbility(ability, EnemyAbility::FireIceBullt) ? EnemyColor::Orange : EnemyColor::White;
}

Color EnemyManager::GetColorByEnemyAbility(EnemyAbility ability) {
    if (HasAbility(ability, EnemyAbility::FireIceBullt)) return Rgb(81, 35, 200);
    if (HasAbility(ability, EnemyAbility::Seperate)) return Rgb(77, 169, 225);
    if (HasAbility(ability, EnemyAbility::IronBlock)) return {1, 0, 0, 1};
    if (HasAbility(ability, EnemyAbility::SpeedUp)) return {0, 1, 0, 1};
    return HasAbility(ability, EnemyAbility::HpUp) ? Color(1, 0.92f, 0.016f, 1) : kWhite;
}

bool EnemyManager::IsWarning() const {
    constexpr auto kDownStepsByRow = TableOf<GlobalState::EnemyY, int>({22, 19, 15, 12});
    for (int row = Globals.EnemyY - 1; row >= 0; --row) {
        // The occupied row with the highest index decides alone, and hidden sub-enemies count as
        // occupants.
        if (GetEnemyLineExist(row) > 0) return _downMoveNum >= kDownStepsByRow[row];
    }
    return false;
}

}  // namespace qv
