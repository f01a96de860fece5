#pragma once

#include <optional>
#include <vector>

#include "engine/assets/assets.h"
#include "foundation/core/object_pooling.h"

namespace qv {

class Image;

// The ammunition as a row of icons that spells it in decimal. An icon of level (or size) n is worth 10^(n - 1).
class Ui_Bullet : public Component {
public:
    struct Icon {
        Ref<Image> image;
        int level;
    };

    // Never shown: the icons take their measures from it.
    Ref<Image> BulletTemplate;
    // From left to right.
    std::vector<Icon> BulletImg;
    // In the world.
    Vec2 BulletStartPos{0};
    // Screen pixels.
    float BulletDistance = 0;

    // A carry may have taken the new icon off the row again.
    Image& AddBullet(int size);
    void DeleteBullet();
    void ClearBullet();

    void CheckBulletNumber(int size);
    void DeleteSubBullet(int size);
    int CheckBulletSize(int size) const;
    void RepositionBullet();

private:
    static constexpr Vec3 _defaultBulletSize{1.2f, 1.2f, 1};

    void OnCreate() override;
    void OnStart() override;
    Icon MakeIcon(int level);
    Vec2 RowOrigin() const;

    std::vector<SpritePtr> _bulletSprite;
    std::optional<ObjectPooling<Image>> _bulletPool;
};

}  // namespace qv
