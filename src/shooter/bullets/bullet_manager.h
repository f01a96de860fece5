#pragma once

#include <optional>
#include <vector>

#include "engine/assets/assets.h"
#include "foundation/core/object_pooling.h"
#include "shooter/bullets/bullet.h"

namespace qv {

class BulletManager : public Component {
public:
    Event_Bullet OnCreateBullet;
    // In the order of their creation. Those that have died drop out as new ones come.
    std::vector<Rented<Bullet>> BulletList;

    Bullet& CreateBullet(const BulletFireData& fireData);
    static int GetLaserIndex(BulletType bullet);
    void ClearBullet();

private:
    void OnCreate() override;
    void Dress(const Bullet& bullet, BulletType type) const;

    std::vector<SpritePtr> _bulletSprite;
    std::vector<MaterialPtr> _laserMaterial;
    Template _bulletPrefab;
    Template _laserPrefab;
    std::optional<ObjectPooling<Bullet>> _bulletPool;
    std::optional<ObjectPooling<Bullet>> _laserBulletPool;
};

}  // namespace qv
