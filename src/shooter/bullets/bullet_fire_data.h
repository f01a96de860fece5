#pragma once

#include <optional>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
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
    // The enemy on which the damage is booked; they are numbered from 1.
    int EnemyIdx = 0;
    std::optional<Life> TargetUse;

    // Makes it a guided bomb on its way to that enemy.
    void GuideTo(const Enemy& target);
    // Its enemy has gone back to the pool, and the object may be another enemy by now.
    bool HasLostTarget() const { return TargetUse && !TargetUse->IsAlive(); }
};

}  // namespace qv
