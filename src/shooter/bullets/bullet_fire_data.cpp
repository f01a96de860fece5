/*
 * Ties a shot to an enemy: BookOn notes the enemy's number and its present use, and GuideTo also
 * copies its cell and switches homing on.
 */
#include "shooter/bullets/bullet_fire_data.h"

#include "engine/scene/object.h"
#include "shooter/field/enemy.h"

namespace qv {

void BulletFireData::GuideTo(Enemy& target) {
    x = target.EnemyCharacteristic.EnemyX;
    y = target.EnemyCharacteristic.EnemyY;
    IsTargeting = true;
    TargetTransform = target.Self();
    BookOn(&target);
}

void BulletFireData::BookOn(Enemy* target) {
    EnemyIdx = target ? target->EnemyCharacteristic.EnemyIdx : -1;
    if (target) TargetUse.emplace(*target);
}

}  // namespace qv
