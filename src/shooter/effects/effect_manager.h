/*
 * Declares the single place from which gameplay code asks for an effect, a projectile or a bullet
 * text by kind and position. The Create calls hand back references to objects whose pools are held
 * here, so a caller may configure what it gets but does not own it. Sprite, animated and text
 * effects and bullet texts have one pool each, while impacts and projectiles have lists of pools.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/assets/assets.h"
#include "foundation/core/object_pooling.h"
#include "foundation/core/singleton_base.h"
#include "shooter/effects/effect_base.h"

namespace qv {

class Particle_Projectile;
class Text;

// Makes every short-lived visual, mostly from pools. While a scene change runs, what it hands out has already ended.
class EffectManager : public SingletonBase<EffectManager> {
public:
    Vec3 DefaultScale{0.3f, 0.3f, 1};
    Ref<Object> EffectCanvas;

    EffectBase& CreateEffect(EffectType effectType, EffectAnimationType animationType, Vec3 pos,
                             float delay = EffectBase::kUntilAnimationEnds, int loop = 0);
    EffectBase& CreateEffect(ParticleImpactType particle, EffectAnimationType animation, Vec3 pos, float delay);
    Particle_Projectile& CreateProjectileEffect(ParticleProjectileType projectileType, Vec3 pos, Vec3 targetPos);

    // Short forms for effects that play once, at a scale.
    EffectBase& PlayOnce(EffectType effectType, Vec3 pos, float delay = EffectBase::kUntilAnimationEnds);
    EffectBase& Burst(ParticleImpactType particle, Vec3 pos, float delay, Vec3 scale = Vec3(1));

    Text& CreateBulletText(Vec3 pos);
    void SetBulletText(Text& obj, int number);

    // An EffectType's number, or -1.
    static int GetEffectTypeOfBulletType(BulletType bulletType);
    void SetEffectAnimation(const Object& obj, EffectType effectType) const;

    void SetActiveEffect(bool isActive) const;
    void ClearEffect() const;

private:
    using EffectPool = ObjectPooling<EffectBase>;

    void OnCreate() override;
    EffectBase& TakeEffect(EffectType effectType);
    // Static, so it knows no members: the caller must pass the very pool that the effect was taken
    // from.
    static void ReturnOnFinish(EffectBase& effect, EffectPool& pool);

    // These pools stay empty until they are emplaced, so nothing may be rented from them before
    // that.
    std::optional<EffectPool> _spriteAnimationPool;
    std::optional<EffectPool> _spritePool;
    std::optional<EffectPool> _textEffectPool;
    std::optional<ObjectPooling<Text>> _bulletTextPool;
    // Held by pointer, so that a pool keeps its address when the vector grows and a reference such
    // as the one given to ReturnOnFinish stays valid.
    std::vector<std::unique_ptr<EffectPool>> _particleImpactPools;
    std::vector<std::unique_ptr<ObjectPooling<Particle_Projectile>>> _projectilePools;
    std::vector<ClipPtr> _effectAnimationClips;
    std::map<EffectType, SpritePtr> _effectSprite;
    Template _lightningPrefab;
    Template _lightningImage;
};

}  // namespace qv
