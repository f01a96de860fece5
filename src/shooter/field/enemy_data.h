#pragma once

#include "foundation/data/enemy_tags.h"

namespace qv {

struct EnemyData {
    EnemyData() = default;
    // A copy is another enemy, and has no number yet.
    EnemyData(const EnemyData& source) { SetData(source); }

    // Takes every field but EnemyIdx.
    void SetData(const EnemyData& source) {
        const int own = EnemyIdx;
        *this = source;
        EnemyIdx = own;
    }

    EnemyAbility Ability = EnemyAbility::None;
    EnemyLevel Level = EnemyLevel::Normal;
    EnemyColor Color = EnemyColor::Blue;
    // As the stage map gives it: graphic group and size in one.
    EnemyType Type = EnemyType::EnemyType1;
    // The top left cell.
    int EnemyX = 0;
    int EnemyY = 0;
    int Size = 1;
    int EnemyIdx = -1;
    // Booked by shots on their way.
    float TargetDamage = 0;
    // At creation; the live value is Enemy::Hp.
    float Hp = 1;
    bool IsTarget = true;
    // A hidden one-cell part of a big enemy.
    bool IsSubEnemy = false;

    EnemyData& operator=(const EnemyData&) = default;
};

}  // namespace qv
