#pragma once

#include "foundation/data/tags.h"

namespace qv {

// Animated sprites, then still sprites, then one-offs; the two members that end in End only mark those ranges.
enum class EffectType {
    Effect_ExplodeEnemy,
    Effect_ExplodeBoom,
    Effect_ExplodeLaser1,
    Effect_FrozenStart,
    Effect_FrozenLoop,
    Effect_Frozen_Twinkle,
    Effect_Player_Die,
    Effect_Player_Emp,
    Effect_FrozenBig,
    Effect_NuclearBoom,
    Effect_Hammer,
    Effect_GuidTarget,
    Effect_HpUp,
    Effect_SpeedUp,
    Effect_BigLightning,
    Effect_SpriteAnimationEnd,
    Effect_Combo1,
    Effect_Combo2,
    Effect_Combo3,
    Effect_Combo4,
    Effect_Combo5,
    Effect_Combo6,
    Effect_Combo7,
    Effect_Combo8,
    Effect_Combo9,
    Effect_Combo10,
    Effect_CircleBoom,
    Effect_SpriteEnd,
    Effect_Lightning,
    Effect_WhiteFlash,
    Effect_EnemySkillText,
    Effect_DefaultText
};

// How an effect ends.
enum class EffectAnimationType { Effect_Destroy, Effect_Loop, Effect_Projectile };

enum class ParticleImpactType {
    BoxShape4x4,
    LightningBlue,
    DeadthWhite,
    HealGreen,
    BulletDust,
    SparkleYellow,
    ConfettiExplosion,
    BlueFatLaserForce,
    RedFatLaserForce,
    PurpleFatLaserForce,
    NukeExplodeBlue,
    NukeExplodeGreen,
    NukeExplodeYellow,
    NukeExplodePurple,
    NukeExplodeRed,
    NukeExplodeWhite,
    End
};

enum class ParticleProjectileType { SparkleBlue, ShadowMissile, FrostMissile, BigFireballPurple, End };

}  // namespace qv
