#pragma once

#include "engine/reactive/reactive.h"
#include "engine/scene/component.h"
#include "foundation/core/events.h"
#include "shooter/bullets/bullet_fire_data.h"

namespace qv {

class FlashSpriteEffect;
class LineRenderer;

// A projectile or a beam. It deals no damage itself: the field listens to its contacts.
class Bullet : public Component {
public:
    // A beam's two points rest this far from its centre.
    static constexpr float kBeamReach = 5;

    Bullet();

    BulletFireData FireData;
    Event_Default OnBulletDie;
    Reactive<bool> IsLife{true};
    // The field has hooked this object's contacts.
    bool IsCreate = false;

    void SetBullet(const BulletFireData& fireData);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnRecycle() override;
    void StartBeam(LineRenderer& line);
    void Fly();
    void Home(const Object& target);

    Ref<FlashSpriteEffect> _flashEffect;
};

}  // namespace qv
