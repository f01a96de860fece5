/*
 * Puts together the shooter's field: one child for each manager, two tagged collision zones and
 * the dashed dead line. Enemies, fighters and items are not created here; their managers receive
 * named builders and use them as prefabs. Bullets and lasers have public builders of their own,
 * which share the Bullet component but differ in how they are drawn and how they collide.
 */
#include "content/templates/field.h"

#include "content/theme/labels.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "shooter/bullets/bullet_manager.h"
#include "shooter/effects/flash_sprite_effect.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player_manager.h"
#include "shooter/skills/item_manager.h"
#include "shooter/skills/skill_manager.h"

namespace qv {
namespace {

// Beams pass behind the enemies, which the widest would otherwise hide.
enum Order {
    // Members without a value count on from the one before: beams get 4, enemy marks 7 and the
    // fighter 15, one above its flame. A member inserted in the middle shifts the ones that follow
    // it up to the next explicit value.
    kDeadLineOrder = 3,
    kBeamOrder,
    kEnemyOrder = 6,
    kEnemyMarkOrder,
    kShotOrder = 10,
    kFlameOrder = 14,
    kFighterOrder
};

void BuildEnemy(Object& root) {
    root.Tag = kEnemyTag;
    auto& enemy = root.Add<Enemy>();
    root.Add<SpriteRenderer>(LoadSprite("Sprites/Object/Enemy/enemy_1_white_0"), kEnemyOrder);
    root.Add<Animator>();
    root.Add<BoxCollider>();
    root.Add<FlashSpriteEffect>();

    enemy.HpObject = root.AddChild("HpObject");
    enemy.HpObject->Add<SpriteRenderer>(LoadSprite("Sprites/Object/Enemy/hp_up"), kEnemyMarkOrder);
    enemy.HpObject->SetLocalPosition({0.4f, 0.4f, 0});

    auto& hitPoints = root.AddChild("HpText").Add<Text>("", theme::ArcadeFont(), 4);
    hitPoints.Edge = TextEdge::Rim;
    hitPoints.Tint = theme::kGold;
    hitPoints.SortingOrder = kEnemyMarkOrder;
    // The number starts hidden, unlike the mark in HpObject, which is left active.
    hitPoints.SetActive(false);
}

void BuildFighter(Object& root) {
    auto& fighter = root.Add<Player>();
    // The renderer starts without a sprite, so the fighter can't be seen until one is set. Its
    // exhaust flame already has a picture.
    root.Add<SpriteRenderer>(nullptr, kFighterOrder);
    root.Add<FlashSpriteEffect>();
    fighter._FireSpriteRenderer =
        root.AddChild("Exhaust").Add<SpriteRenderer>(LoadSprite("Sprites/Ui/Main/fire_01"), kFlameOrder);
    fighter._FireSpriteRenderer->Self().SetLocalPosition({0, -0.38f, 0});
}

void BuildItem(Object& root) {
    root.Add<Item>();
    root.Add<RigidBody>();
    root.Add<SpriteRenderer>(nullptr, kShotOrder);
}

void AddZone(Object& field, std::string_view tag, float top, float bottom) {
    constexpr float kWiderThanAnyScreen = 20;
    Object& zone = field.AddChild(std::string(tag));
    zone.Tag = tag;
    zone.SetLocalPosition({0, (top + bottom) / 2, 0});
    zone.Add<BoxCollider>().Size = {kWiderThanAnyScreen, top - bottom};
}

}  // namespace

void BuildField(Object& root) {
    // The bottom row touches it on its fifteenth step down.
    constexpr float kDeadLineTop = 0.83f;
    root.AddChild("PlayerMgr").Add<PlayerManager>().PlayerPrefab = {"Player", BuildFighter};
    root.AddChild("BulletMgr").Add<BulletManager>();
    root.AddChild("EnemyMgr").Add<EnemyManager>().EnemyPrefab = {"Enemy", BuildEnemy};
    root.AddChild("SkillMgr").Add<SkillManager>();
    root.AddChild("ItemMgr").Add<ItemManager>().ItemPrefab = {"Item", BuildItem};
    // Joins the root once all five managers exist below it.
    root.Add<Game_SkarnManager>();

    AddZone(root, kDeadLineTag, kDeadLineTop, kDeadLineTop - 0.5f);
    // The field reaches down to 0.4 while the dead line starts at 0.83, so the zones overlap, and
    // something that touches the dead line from above is still inside the field.
    AddZone(root, kFieldTag, 5, 0.4f);
    auto& dashes =
        root.AddChild("Dashes").Add<SpriteRenderer>(LoadSprite("Sprites/Object/Field/dead_line"), kDeadLineOrder);
    // Puts the dashes at 0.795, just under the top edge of the dead line's zone, so that the
    // picture matches the place where contact begins.
    dashes.SetPosition({0, kDeadLineTop - 0.035f, 0});
}

// A bullet starts without a sprite, but its collider already has a fixed size of 0.25 each way,
// whatever picture it gets later.
void BuildBullet(Object& root) {
    root.Add<Bullet>();
    root.Add<SpriteRenderer>(nullptr, kShotOrder);
    root.Add<FlashSpriteEffect>();
    auto& collider = root.Add<BoxCollider>();
    collider.Size = Vec2(0.25f);
    collider.IsFast = true;
}

void BuildLaser(Object& root) {
    root.Add<Bullet>();
    auto& line = root.Add<LineRenderer>();
    // The beam runs equally far to both sides of the root. The collider is centred there and 2 *
    // kBeamReach long, so picture and hit area keep the same length if the reach changes.
    line.Points = {{-Bullet::kBeamReach, 0, 0}, {Bullet::kBeamReach, 0, 0}};
    line.TileLength = 1;
    line.HasRoundStart = true;
    line.SortingOrder = kBeamOrder;
    root.Add<BoxCollider>().Size = {2 * Bullet::kBeamReach, 1};
}

}  // namespace qv
