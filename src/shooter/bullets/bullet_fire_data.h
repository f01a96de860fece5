#pragma once

#include <optional>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "foundation/core/object_pooling.h"
#include "foundation/data/tags.h"

namespace qv {

class Enemy;
class Object;

constexpr bool IsLaser(BulletType type) {
    return type >= BulletType::BULLET_LASER1;
}

// One shot.
struct BulletFireData {
    BulletType BulletDataType = BulletType::BULLET_PLAYER1;
    Vec3 StartPosition{0};
    Vec3 Direction{0};
    // A beam's width and length, or the extent of the nuclear blast.
    Vec3 Size{1};
    Ref<Object> TargetTransform;
    bool IsTargeting = false;
    // It costs a unit of ammunition, if it is of the fighter's own type.
    bool IsDeleteUiBullet = true;
    // It has struck, so its death releases no booked damage.
    bool IsCollide = false;
    bool IsFlashColor = false;
    bool IsSizeDamageUp = false;
    float StartAngle = 0;
    float Damage = 1;
    float Speed = 5;
    float GuidDelay = 0.2f;
    float RotateDuration = 0;
    float LaserDuration = 0.2f;
    // The only cell in which a guided bomb strikes.
    int x = 0;
    int y = 0;
    // The enemy on which the damage is booked; they are numbered from 1, and -1 is none in a straight shot's path.
    int EnemyIdx = 0;
    // That use of the enemy. Its number alone may name another by then, as every stage numbers its enemies from 1.
    std::optional<Rented<Enemy>> TargetUse;

    // Makes it a guided bomb on its way to that enemy.
    void GuideTo(Enemy& target);
    // Records the enemy, if any, on which its damage has been booked.
    void BookOn(Enemy* target);
    // Its enemy has gone back to the pool, and the object may be another enemy by now.
    bool HasLostTarget() const { return TargetUse && !*TargetUse; }
    // Null when it booked nothing, and once its enemy has gone back to the pool.
    Enemy* BookedEnemy() const { return TargetUse ? TargetUse->Get() : nullptr; }
};

}  // namespace qv
