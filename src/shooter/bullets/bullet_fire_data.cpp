#include "shooter/bullets/bullet_fire_data.h"

#include "engine/scene/object.h"
#include "shooter/field/enemy.h"

namespace qv {

void BulletFireData::GuideTo(const Enemy& target) {
    x = target.EnemyCharacteristic.EnemyX;
    y = target.EnemyCharacteristic.EnemyY;
    EnemyIdx = target.EnemyCharacteristic.EnemyIdx;
    IsTargeting = true;
    TargetTransform = target.Self();
    TargetUse = target.Use();
}

}  // namespace qv
