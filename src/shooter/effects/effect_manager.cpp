/*
 * Hands out the effects, projectiles and damage numbers of the field, mostly from pools that are
 * filled at creation. A creating call takes a copy, clears what its last use may have left, hooks
 * its return and arms it with a position and a lifetime. The copy then ends itself through its
 * finish event, which puts it back. During a scene change new effects and projectiles are ended as
 * soon as they are made.
 */
#include "shooter/effects/effect_manager.h"

#include "engine/reactive/timers.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "foundation/core/utilities.h"
#include "foundation/data/globals.h"
#include "foundation/media/resource_manager.h"
#include "shooter/effects/particle_projectile.h"

namespace qv {
namespace {

bool IsAnimated(EffectType type) {
    // Relies on the order of EffectType: animated sprites come first, then still sprites up to
    // Effect_SpriteEnd, then the rest.
    return type < EffectType::Effect_SpriteAnimationEnd;
}

bool IsPooledSprite(EffectType type) {
    return type < EffectType::Effect_SpriteEnd;
}

template <class Pool>
void MakePools(std::vector<std::unique_ptr<Pool>>& pools, const std::vector<Template>& templates, Object& factory) {
    constexpr int kCopiesAhead = 3;
    for (const Template& source : templates) {
        // One pool for each template, in the same order. The particle tags are used as indexes
        // into these lists, so the loaded order must match the order of the tags.
        pools.push_back(std::make_unique<Pool>(factory.AddChild(source.name), source));
        pools.back()->Preload(kCopiesAhead);
    }
}

void Arm(EffectBase& effect, EffectAnimationType animation, Vec3 position, float delay) {
    // The effect is revived first, as AnimationEnd ignores a dead one and a later death must be a
    // change. Delay comes before SetAnimationType, which reads it to decide on a timer.
    effect.IsLife = true;
    effect.Delay = delay;
    effect.SetAnimationType(animation);
    effect.SetPosition(position);
    // Comes last, when the return to the pool is already hooked, so that the early end takes the
    // ordinary way.
    if (Globals.IsChangeScene) effect.Die();
}

}  // namespace

void EffectManager::OnCreate() {
    constexpr int kSpritesAhead = 10;
    constexpr int kBulletTextsAhead = 5;
    ResourceManager& resources = ResourceManager::GetInstance();
    _effectAnimationClips = resources.LoadEffectAnimation();
    _effectSprite = resources.LoadEffect();
    _lightningPrefab = resources.LightningPrefab;
    _lightningImage = resources.LightningImage;
    EffectCanvas = resources.LoadCanvas().Instantiate(&Self());

    Object& sprites = Self().AddChild("SpriteEffect");
    _spriteAnimationPool.emplace(sprites, resources.SpriteAnimationPrefab).Preload(kSpritesAhead);
    _spritePool.emplace(sprites, resources.SpriteEffectPrefab).Preload(kSpritesAhead);
    _textEffectPool.emplace(Self().AddChild("TextEffect"), resources.EffectTextPrefab);
    _bulletTextPool.emplace(Self().AddChild(resources.BulletTextPrefab.name), resources.BulletTextPrefab)
        .Preload(kBulletTextsAhead);
    MakePools(_particleImpactPools, resources.LoadParticleImpackEffect(), Self());
    MakePools(_projectilePools, resources.LoadProjectileEffect(), Self());
}

EffectBase& EffectManager::TakeEffect(EffectType effectType) {
    // Lightning and the white flash are fresh copies with IsPooling left false, so EffectBase::End
    // destroys them. The flash hangs under the canvas, unlike the others.
    if (effectType == EffectType::Effect_Lightning) return _lightningPrefab.Instantiate<EffectBase>(&Self());
    if (effectType == EffectType::Effect_WhiteFlash) return _lightningImage.Instantiate<EffectBase>(EffectCanvas.Get());
    if (!IsPooledSprite(effectType)) return _textEffectPool->Rent();

    EffectPool& pool = IsAnimated(effectType) ? *_spriteAnimationPool : *_spritePool;
    EffectBase& effect = pool.Rent();
    auto& sprite = *effect.Self().Get<SpriteRenderer>();
    // A rented copy may still carry the look of its last use, such as a tint from SetColor.
    sprite.Mode = DrawMode::Simple;
    sprite.Size = Vec2(1);
    sprite.Tint = kWhite;
    if (IsAnimated(effectType)) {
        SetEffectAnimation(effect.Self(), effectType);
    } else {
        sprite.Sprite = _effectSprite[effectType];
    }
    ReturnOnFinish(effect, pool);
    return effect;
}

void EffectManager::ReturnOnFinish(EffectBase& effect, EffectPool& pool) {
    // EffectBase::ResetEffect clears this flag at each end, so it has to be set again for each
    // rental; without it the copy would be destroyed instead of returned.
    effect.IsPooling = true;
    // Removes the return hook of the last rental along with any outside listeners. Callers must
    // therefore add theirs after the effect has been created.
    effect.OnFinishAnimation.RemoveAllListeners();
    effect.OnFinishAnimation.AddListener(pool, [&effect, &pool] { pool.Return(effect); });
}

EffectBase& EffectManager::CreateEffect(EffectType effectType, EffectAnimationType animationType, Vec3 pos, float delay,
                                        int loop) {
    EffectBase& effect = TakeEffect(effectType);
    effect.Self().SetLocalScale(DefaultScale);
    // Set before arming, because the end of a play counts this down.
    effect.Loop = loop;
    Arm(effect, animationType, pos, delay);
    return effect;
}

EffectBase& EffectManager::CreateEffect(ParticleImpactType particle, EffectAnimationType animation, Vec3 pos,
                                        float delay) {
    EffectPool& pool = *_particleImpactPools[Index(particle)];
    // SetActiveEffect may have switched the pool's parent off, and a copy beneath it would stay
    // hidden.
    pool.Parent().SetActive(true);
    EffectBase& effect = pool.Rent();
    effect.Self().SetLocalScale(1);
    // Before Arm, which may end the effect at once and then needs the flag and the hook.
    ReturnOnFinish(effect, pool);
    Arm(effect, animation, pos, delay);
    return effect;
}

EffectBase& EffectManager::PlayOnce(EffectType effectType, Vec3 pos, float delay) {
    // A positive delay is the lifetime in seconds; kUntilAnimationEnds lets the clip decide.
    return CreateEffect(effectType, EffectAnimationType::Effect_Destroy, pos, delay);
}

EffectBase& EffectManager::Burst(ParticleImpactType particle, Vec3 pos, float delay, Vec3 scale) {
    EffectBase& effect = CreateEffect(particle, EffectAnimationType::Effect_Destroy, pos, delay);
    // After the creation, which sets the scale to 1.
    effect.Self().SetLocalScale(scale);
    return effect;
}

Particle_Projectile& EffectManager::CreateProjectileEffect(ParticleProjectileType projectileType, Vec3 pos,
                                                           Vec3 targetPos) {
    auto& pool = *_projectilePools[Index(projectileType)];
    pool.Parent().SetActive(true);
    Particle_Projectile& projectile = pool.Rent();
    projectile.SetPosition(pos);
    projectile.ResetParticle();
    projectile.TargetPosition = targetPos;
    // Bound to this use of the copy, so the listener does not pile up over rentals. The impact
    // listeners are dropped before the return, or the next shot would set them off too.
    projectile.OnFinishParticle.AddListener(projectile.Use(), [&projectile, &pool] {
        projectile.OnImpactParticlePlay.RemoveAllListeners();
        pool.Return(projectile);
    });
    // Raises the finish itself, so the projectile goes back by the listener just added; the caller
    // gets a reference to a returned copy.
    if (Globals.IsChangeScene) projectile.OnFinishParticle.Invoke();
    return projectile;
}

Text& EffectManager::CreateBulletText(Vec3 pos) {
    // Only rents and places the text. SetBulletText schedules the return, so each text taken here
    // needs that call.
    Text& text = _bulletTextPool->Rent();
    text.Self().SetLocalScale({0.7f, 0.7f, 1});
    text.SetPosition(pos);
    return text;
}

void EffectManager::SetBulletText(Text& obj, int number) {
    const float seconds = Globals.BulletTextEffectDuration;
    obj.SetText(Utilities::IntToBulletFontText(number, "#FFFFFF"));
    obj.Self().ForEachInChildren<Graphic>(Search::All, [seconds](Graphic& part) { TweenFade(part, 0, seconds); });
    // The parts have faded to nothing by now and are made opaque again before the return, or the
    // next number would be invisible. The wait belongs to this use of the text.
    After(obj.Use(), seconds, [this, &obj] {
        obj.Self().ForEachInChildren<Graphic>(Search::All, [](Graphic& part) { part.Tint = kWhite; });
        _bulletTextPool->Return(obj);
    });
}

int EffectManager::GetEffectTypeOfBulletType(BulletType bulletType) {
    // The result is an index and not an EffectType, since -1 stands for a bullet without such an
    // effect; test for it before converting.
    if (bulletType == BulletType::BULLET_BOOM_GUIDED) return Index(EffectType::Effect_ExplodeBoom);
    return bulletType == BulletType::BULLET_NUCLEAR ? Index(EffectType::Effect_CircleBoom) : -1;
}

void EffectManager::SetEffectAnimation(const Object& obj, EffectType effectType) const {
    // Clips are found by the type's index, and a type beyond the list gives null instead of a read
    // outside it.
    const bool isThere = Index(effectType) < std::ssize(_effectAnimationClips);
    obj.Get<Animator>()->OverrideClip(isThere ? _effectAnimationClips[Index(effectType)] : nullptr);
}

void EffectManager::SetActiveEffect(bool isActive) const {
    // Switches only the direct children, mainly the parents of the pools. The copies beneath keep
    // their own active flag, which ClearEffect relies on to tell running ones from idle ones.
    for (Object* child : Self().Children()) child->SetActive(isActive);
}

// Idle copies are inactive in themselves, whatever their pool's parent is, and are left alone.
void EffectManager::ClearEffect() const {
    for (const auto& effect : Self().FindAllInChildren<EffectBase>(Search::All)) {
        // Dying runs the normal end, so pooled copies go back and the others are destroyed.
        if (effect->IsActiveSelf()) effect->Die();
    }
    for (const auto& projectile : Self().FindAllInChildren<Particle_Projectile>(Search::All)) {
        // A projectile has no IsLife here; raising its finish event is what returns it.
        if (projectile->IsActiveSelf()) projectile->OnFinishParticle.Invoke();
    }
    for (Object* text : _bulletTextPool->Parent().Children()) {
        // Texts have no finish event to raise, so running ones are destroyed instead of being
        // returned.
        if (text->IsActiveSelf()) text->Destroy();
    }
}

}  // namespace qv
