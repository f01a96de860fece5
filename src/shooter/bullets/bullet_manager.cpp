/*
 * Creates bullets from two pools, one for sprites and one for beams, and takes them back when they
 * die. CreateBullet rents a copy, hooks its return, dresses it for its type, starts it and only
 * then announces it. BulletList holds the rentals, which turn false once a bullet is back in its
 * pool. A scene change kills whatever is still flying.
 */
#include "shooter/bullets/bullet_manager.h"

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/data/globals.h"
#include "foundation/media/resource_manager.h"
#include "platform/log.h"

namespace qv {
namespace {

template <class Asset>
Asset EntryOf(const std::vector<Asset>& folder, int index) {
    // Only the upper end is checked, so the index must not be negative; past the end the asset is
    // null.
    return index < std::ssize(folder) ? folder[index] : nullptr;
}

}  // namespace

void BulletManager::OnCreate() {
    constexpr int kBulletsAhead = 10;
    constexpr int kLasersAhead = 5;
    _bulletSprite = ResourceManager::GetInstance().LoadBullet();
    _laserMaterial = ResourceManager::GetInstance().LoadLaserMaterial();
    _bulletPrefab = LoadTemplate("Prefab/Object/Bullet/Bullet");
    _laserPrefab = LoadTemplate("prefab/Object/Bullet/Laser");
    _bulletPool.emplace(Self(), _bulletPrefab).Preload(kBulletsAhead);
    _laserBulletPool.emplace(Self(), _laserPrefab).Preload(kLasersAhead);
    GlobalFrames().When(
        this, [] { return Globals.IsChangeScene; }, [this] { ClearBullet(); });
}

Bullet& BulletManager::CreateBullet(const BulletFireData& fireData) {
    auto& pool = IsLaser(fireData.BulletDataType) ? *_laserBulletPool : *_bulletPool;
    Bullet& bullet = pool.Rent();
    // Drops the listeners of the previous rental, which would otherwise return the bullet a second
    // time. Others who want to hear of this death must subscribe after this point, for instance
    // from OnCreateBullet.
    bullet.OnBulletDie.RemoveAllListeners();
    bullet.OnBulletDie.AddListener(this, [&pool, &bullet] { pool.Return(bullet); });
    Dress(bullet, fireData.BulletDataType);

    std::erase_if(BulletList, [](const Rented<Bullet>& listed) { return !listed; });
    BulletList.emplace_back(bullet);
    bullet.SetBullet(fireData);
    OnCreateBullet.Invoke(bullet);
    // A bullet fired during a scene change dies by the ordinary way, after its return is hooked
    // and its listeners know it. The caller's reference is then to a bullet that has already been
    // handed back.
    if (Globals.IsChangeScene) bullet.IsLife = false;
    return bullet;
}

void BulletManager::Dress(const Bullet& bullet, BulletType type) const {
    constexpr float kSpriteScale = 0.4f;
    if (IsLaser(type)) {
        bullet.Self().Get<LineRenderer>()->Material = EntryOf(_laserMaterial, GetLaserIndex(type));
    } else {
        bullet.Self().Get<SpriteRenderer>()->Sprite = EntryOf(_bulletSprite, Index(type));
        // Beams get their scale in Bullet::StartBeam instead.
        bullet.Self().SetLocalScale(kSpriteScale);
    }
}

int BulletManager::GetLaserIndex(BulletType bullet) {
    if (IsLaser(bullet) && bullet != BulletType::BULLET_LASER_END)
        return Index(bullet) - Index(BulletType::BULLET_LASER1);
    LogInfo("Not found laser index");
    return 0;
}

void BulletManager::ClearBullet() {
    // The list is emptied before the loop, since a listener to a death may create a bullet and so
    // change BulletList in the middle of it.
    for (const Rented<Bullet>& bullet : std::exchange(BulletList, {})) {
        if (bullet) bullet->IsLife = false;
    }
}

}  // namespace qv
