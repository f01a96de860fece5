/*
 * Keeps the ammunition row like a decimal counter whose images are rented from a pool. Adding an
 * icon can carry: ten of one level become one of the next. Deleting the last icon borrows: it is
 * replaced by nines of all lower levels. AddBullet and DeleteBullet both end in RepositionBullet,
 * which settles the carries first and then lays out what is left. The row has to run from large to
 * small for this to work.
 */
#include "ui/play/ui_bullet.h"

#include <algorithm>
#include "engine/assets/sprite.h"
#include "engine/scene/camera.h"
#include "engine/widgets/image.h"
#include "foundation/data/globals.h"
#include "foundation/media/resource_manager.h"
#include "services/games/achievement_manager.h"
#include "services/games/gpgs_ids.h"

namespace qv {
namespace {

constexpr int kBase = 10;
constexpr int kTopLevel = 4;

// In widths of the icon itself. `previousLevel` is 0 at the start of the row.
float Spacing(int level, int previousLevel) {
    constexpr float kUsual = 1.1f;
    constexpr float kAfterLargerIcon = 1.28f;
    // For a row of levels 2, 1, 1 the factors are 1.1, 1.28 and 1.1; a row that starts with level
    // 1 begins with 1.
    if (level > 1 || previousLevel == 1) return kUsual;
    return previousLevel == 0 ? 1 : kAfterLargerIcon;
}

float ScreenX(float worldX) {
    return Camera::Main().WorldToScreen({worldX, 0}).x;
}

}  // namespace

void Ui_Bullet::OnCreate() {
    _bulletSprite = ResourceManager::GetInstance().LoadUiBullet();
    _bulletPool.emplace(Self(), Template{"Bullet", [](Object& icon) {
                                             icon.Add<Image>();
                                             icon.SetPivot({0.5f, 0});
                                         }});
    // Subtracting two projected points cancels the camera's position and leaves a length: 1/6.2 -
    // 1/7.2, or about 0.022 of the camera's width, in pixels.
    BulletDistance = ScreenX(Globals.CameraWidth / 6.2f) - ScreenX(Globals.CameraWidth / 7.2f);
}

void Ui_Bullet::OnStart() {
    constexpr int kIcons = 30;
    constexpr int kIconsPerFrame = 10;
    _bulletPool->Preload(kIcons, kIconsPerFrame);
}

Image& Ui_Bullet::AddBullet(int size) {
    Image& image = *BulletImg.emplace_back(MakeIcon(size)).image;
    RepositionBullet();
    return image;
}

void Ui_Bullet::DeleteBullet() {
    if (BulletImg.empty()) return;
    // A copy, because the element is gone after pop_back while its image and level are still
    // needed.
    const Icon last = BulletImg.back();
    BulletImg.pop_back();
    _bulletPool->Return(*last.image);
    // Taking one from a level 3 icon, worth 100, leaves nine of level 2 and nine of level 1, which
    // make 99. For level 1 the loop does not run.
    for (int level = last.level - 1; level >= 1; --level) {
        for (int i = 1; i < kBase; ++i) BulletImg.push_back(MakeIcon(level));
    }
    RepositionBullet();
}

void Ui_Bullet::ClearBullet() {
    for (int level = 1; level <= kTopLevel; ++level) DeleteSubBullet(level);
}

Ui_Bullet::Icon Ui_Bullet::MakeIcon(int level) {
    constexpr float kIconScale = 0.7f;
    Image& image = _bulletPool->Rent();
    // A rented image may have served another level, so sprite, size and scale are all set again.
    // The native size follows the sprite and must come after it. Level 1 gets 0.7 of the
    // template's scale, larger ones 0.7 * 1.2 = 0.84.
    image.Sprite = _bulletSprite[level - 1];
    image.SetNativeSize();
    image.Self().SetLocalScale(BulletTemplate->Self().LocalScale() * kIconScale *
                               (level > 1 ? _defaultBulletSize.x : 1));
    return {image, level};
}

void Ui_Bullet::CheckBulletNumber(int size) {
    // The top level has nothing to carry into, so it may grow past nine icons.
    if (size >= kTopLevel || CheckBulletSize(size) < kBase) return;
    DeleteSubBullet(size);
    BulletImg.push_back(MakeIcon(size + 1));
    if (size + 1 == kTopLevel) AchievementManager::GetInstance().ApplyAchievement(GPGSIds::achievement_17);
}

void Ui_Bullet::DeleteSubBullet(int size) {
    // Images go back to the pool first, since erasing the icons drops the references to them.
    for (const Icon& icon : BulletImg) {
        if (icon.level == size) _bulletPool->Return(*icon.image);
    }
    std::erase_if(BulletImg, [size](const Icon& icon) { return icon.level == size; });
}

int Ui_Bullet::CheckBulletSize(int size) const {
    return static_cast<int>(std::ranges::count(BulletImg, size, &Icon::level));
}

void Ui_Bullet::RepositionBullet() {
    // Going upwards lets one carry set off the next in the same pass: a single icon added to 999
    // runs through levels 1, 2 and 3 and leaves one icon of level 4.
    for (int level = 1; level <= kTopLevel; ++level) CheckBulletNumber(level);

    Vec2 pen = RowOrigin();
    int previousLevel = 0;
    for (const auto& [image, level] : BulletImg) {
        if (!image) continue;
        pen.x += image->Sprite->PixelSize().x * image->Self().WorldScale().x * Spacing(level, previousLevel);
        image->SetPosition({pen, 0});
        previousLevel = level;
    }
}

Vec2 Ui_Bullet::RowOrigin() const {
    constexpr float kLift = 0.1f;
    const float indent = BulletTemplate->Sprite->Size().x / 3 * BulletTemplate->Self().LocalScale().x;
    // The indent and lift are world lengths and go in before the projection; BulletDistance is in
    // pixels already and comes off after it.
    return Camera::Main().WorldToScreen(BulletStartPos + Vec2(indent, kLift)) - Vec2(BulletDistance, 0);
}

}  // namespace qv
