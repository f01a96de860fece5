/*
 * Moves a shot from its firing to its death. SetBullet loads the fire data and revives the bullet;
 * after that a projectile flies straight or homes in each frame, while a beam also runs a widening
 * and narrowing of its line. Each way of dying sets IsLife to false, which raises OnBulletDie, and
 * the bullet's owner takes it back on that event.
 */
#include "shooter/bullets/bullet.h"

#include <cmath>

#include "engine/assets/material.h"
#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"
#include "shooter/effects/flash_sprite_effect.h"

namespace qv {

Bullet::Bullet() {
    IsLife.SubscribeToChanges(this, [this](bool isLife) {
        if (!isLife) OnBulletDie.Invoke();
    });
}

void Bullet::OnCreate() {
    _flashEffect = Self().FindInChildren<FlashSpriteEffect>();
}

void Bullet::OnStart() {
    EveryFrame([this] { Fly(); });
}

void Bullet::OnRecycle() {
    // StartBeam multiplies these points in place, so without this reset the length would build up
    // from one use to the next.
    if (auto* line = Self().Get<LineRenderer>()) line->Points = {{-kBeamReach, 0, 0}, {kBeamReach, 0, 0}};
}

void Bullet::SetBullet(const BulletFireData& fireData) {
    FireData = fireData;
    SetPosition(FireData.StartPosition);
    Self().SetRotation(FireData.StartAngle);
    IsLife = true;
    if (_flashEffect) _flashEffect->IsFlash = FireData.IsFlashColor;
    // A laser type needs an object with a LineRenderer, which is dereferenced unchecked;
    // BulletManager picks the pool by the same IsLaser test.
    if (IsLaser(FireData.BulletDataType)) StartBeam(*Self().Get<LineRenderer>());
}

void Bullet::StartBeam(LineRenderer& line) {
    constexpr float kWidthPerSize = 0.2f;
    // The power-up beam looks far wider than it hits.
    constexpr float kPowerUpReachPerSize = 0.04f;
    constexpr float kHoldSeconds = 0.1f;
    // Texture lengths a second: at 0.5 s the offset is -1.5, which fmod wraps to -0.5.
    constexpr float kTextureSpeed = -3;
    const auto tweenWidth = [this, &line](float width) {
        const auto get = [&line] { return line.StartWidth; };
        return TweenValue(
            line, get, [&line](float value) { line.SetWidth(value); }, width, FireData.LaserDuration);
    };

    line.SetWidth(0);
    for (Vec3& point : line.Points) point.x *= FireData.Size.y;
    const bool isPowerUp = FireData.BulletDataType == BulletType::BULLET_LASER3;
    Self().SetLocalScale({1, FireData.Size.x * (isPowerUp ? kPowerUpReachPerSize : kWidthPerSize), 1});
    // Widens for LaserDuration, holds, then narrows for LaserDuration: 0.2 + 0.1 + 0.2 = 0.5 s
    // with the default. The beam's life ends here and not on a hit.
    Sequence(line)
        .Then(tweenWidth(FireData.Size.x * kWidthPerSize))
        .Wait(kHoldSeconds)
        .Then(tweenWidth(0))
        .OnComplete(this, [this] { IsLife = false; });
    Frames().Subscribe(Use(), [&line] {
        // Set from the clock, since all beams of a kind share their material.
        if (line.Material)
            line.Material->textureOffset.x = static_cast<float>(std::fmod(kTextureSpeed * Time::Now(), 1));
    });
}

void Bullet::Fly() {
    const Rect kField{{-6, -6}, {6, 5}};
    // A targeting shot whose target object is gone goes on in its straight Direction.
    if (FireData.IsTargeting && FireData.TargetTransform) {
        Home(*FireData.TargetTransform);
    } else {
        Self().Translate(FireData.Direction * FireData.Speed * Time::Delta());
    }
    // Copied every frame, so a change to FireData during the flight shows.
    if (_flashEffect) _flashEffect->IsFlash = FireData.IsFlashColor;
    // Only the centre counts, and it applies to beams as well.
    if (!kField.Contains(Position())) IsLife = false;
}

// It never steps past its target, and dies there a frame later, so that the contact is made at any frame rate.
void Bullet::Home(const Object& target) {
    constexpr float kArrived = 0.05f;
    const Vec2 toTarget = target.Position() - Position();
    const float distance = glm::length(toTarget);
    if (distance < kArrived || !target.IsActive() || FireData.HasLostTarget()) {
        IsLife = false;
        return;
    }
    // Up is the flying direction and points at 90 degrees when the rotation is 0, hence the -90.
    // The remainder picks the shorter way round: a bearing of 10 with a rotation of 270 gives
    // -350, which becomes a turn of 10.
    const float turn = std::remainder(AngleOf(toTarget) - 90 - Self().Rotation(), 360.0f);
    // A zero duration turns at once and avoids the division. Otherwise the frame covers an eased
    // share of the turn that is still left.
    const float progress = FireData.RotateDuration == 0 ? 1 : std::min(Time::Delta() / FireData.RotateDuration, 1.0f);
    Self().SetRotation(Self().Rotation() + turn * Eased(Ease::OutQuad, progress));
    Self().Translate(Self().Up() * std::min(FireData.Speed * Time::Delta(), distance));
}

}  // namespace qv
