/*
 * Carries one enemy from its entry to its death. SetEnemyData loads the values, resets the look
 * and starts the entry movement. Damaged only lowers Hp; the subscription on Hp updates the text
 * and clears IsLife when no tenths are left, and the subscription on IsLife then fires OnEnemyDie.
 * Any other code that changes Hp therefore goes through the same path to death.
 */
#include "shooter/field/enemy.h"

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/reactive/timers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/tween/motion.h"
#include "foundation/data/globals.h"
#include "platform/log.h"
#include "shooter/effects/flash_sprite_effect.h"

namespace qv {
namespace {

constexpr float kEntrySeconds = 0.5f;

// Tenths, with a half going to the even neighbour: 0.05 counts as none.
float Tenths(float hitPoints) {
    return std::nearbyint(hitPoints * 10);
}

// One decimal at most, and no zero on either side of the point.
std::string Formatted(float hitPoints) {
    // 12.34 becomes "12.3", 3 stays "3", and 0.5 becomes ".5".
    std::string text = fmt::format("{}", std::round(hitPoints * 10) / 10);
    if (text.starts_with('0')) text.erase(0, 1);
    return text;
}

}  // namespace

void Enemy::OnCreate() {
    const float width = Globals.CameraWidth / kEnemiesAcross;
    // One cell's width on screen: a camera 8.5 wide gives 0.5, or 0.4 on a wide field.
    _defaultScale = Vec3(width, width, 1) * (IsWideField() ? kWideFieldShrink : 1);
    Self().SetLocalScale(0.1f);
    _sprite = Self().Get<SpriteRenderer>();
    _collider = Self().Get<BoxCollider>();
    FlashEffect = Self().Get<FlashSpriteEffect>();
    HpText = Self().FindInChildren<Text>(Search::All);

    IsLife.SubscribeToChanges(this, [this](bool isLife) {
        if (!isLife) OnEnemyDie.Invoke();
    });
    Hp.SubscribeToChanges(this, [this](float hitPoints) {
        ShowHp();
        // The rounded value decides: 0.04 left is death, while 0.06 rounds up to one tenth and the
        // enemy lives on.
        if (Tenths(hitPoints) <= 0) IsLife = false;
    });
}

void Enemy::OnStart() {
    Watch(
        this, [] { return Globals.IsShowEnemyHp; },
        [this](bool isShown) {
            HpText->SetActive(isShown);
            // ShowHp skips its work while the text is hidden, so the text may be out of date when
            // it is shown again.
            ShowHp();
        });
}

void Enemy::ShowHp() const {
    if (Globals.IsShowEnemyHp) HpText->SetText(Formatted(Hp));
}

void Enemy::SetEnemyData(EnemyMoveMent movement, Vec3 endPosition, const EnemyData& data) {
    EnemyCharacteristic.SetData(data);
    EnemyCharacteristic.IsTarget = true;
    Hp = data.Hp;
    IsLife = true;
    // Parts of a big enemy wait unseen until SeperateSubEnemy activates them.
    if (data.IsSubEnemy) SetActive(false);
    // Must come before Enter: it kills the sprite's tweens and paints it white, which would undo a
    // fade-in.
    ResetEnemy();
    SetHpObject(false);
    Enter(movement, endPosition);
}

void Enemy::Enter(EnemyMoveMent movement, Vec3 endPosition) const {
    constexpr float kAboveTheScreen = 6;
    switch (movement) {
        case EnemyMoveMent::EnemyDrop:
            SetPosition({endPosition.x, kAboveTheScreen, 0});
            TweenMoveY(Self(), endPosition.y, kEntrySeconds);
            break;
        case EnemyMoveMent::EnemyFadeOut:
            SetPosition(endPosition);
            _sprite->Tint = kTransparent;
            TweenColor(*_sprite, kWhite, kEntrySeconds);
            break;
        case EnemyMoveMent::EnemyNonMovement: SetPosition(endPosition); break;
        default: LogInfo("Enemy : not found movement");
    }
}

// An enemy with an ability is drawn smaller, and is a little easier to hit.
void Enemy::SetColliderSize(Vec3 spriteSize) const {
    const bool isPlain = EnemyCharacteristic.Color == EnemyColor::White;
    // Dividing by the sprite's size below makes the drawn size independent of the artwork: a plain
    // enemy of size 2 is two default widths wide. With an ability the sprite is drawn at 0.75, and
    // its collider at 0.75 * 1.5 = 1.125 of a plain one.
    const float factor = static_cast<float>(EnemyCharacteristic.Size) * (isPlain ? 1 : 0.75f);
    _collider->Size = Vec2(spriteSize) * (isPlain ? 1 : 1.5f);
    Self().SetLocalScale({factor * Vec2(_defaultScale) / Vec2(spriteSize), 1});
}

void Enemy::Damaged(float damage) {
    FlashEffect->IsFlash = true;
    After(Use(), Globals.EnemyFlashTime, [this] { FlashEffect->IsFlash = false; });
    Hp.Force(Hp - damage);
}

void Enemy::Bounce() {
    constexpr float kHeight = 0.2f;
    constexpr float kSeconds = 0.05f;
    // A one-cell enemy rests on its anchor, even if it is still gliding there.
    const float rest = EnemyCharacteristic.Size > 1 ? Self().LocalPosition().y : 0;
    // Stays set for the two strokes, 0.1 seconds in all; OnRecycle clears it too, in case the
    // enemy goes back to the pool in between.
    IsHitAnimation = true;
    Sequence(Self())
        .Then(TweenLocalMoveY(Self(), Self().LocalPosition().y + kHeight, kSeconds))
        .Then(TweenLocalMoveY(Self(), rest, kSeconds))
        .OnEnd(this, [this] { IsHitAnimation = false; });
}

void Enemy::DOColor(Color color, float duration, bool isBackward) const {
    // Finishes an earlier tint first, so that two tweens do not pull at the same colour.
    CompleteTweens(*_sprite);
    const Tween tint = TweenColor(*_sprite, color, duration);
    if (!isBackward) return;
    // Going backward, the colour is put on at once and then fades to white over the full duration;
    // otherwise the sprite fades to the colour and keeps it.
    tint.Complete();
    TweenColor(*_sprite, kWhite, duration);
}

void Enemy::ResetEnemy() const {
    KillTweens(*_sprite);
    _sprite->Tint = kWhite;
}

void Enemy::SetHpObject(bool isActive) const {
    HpObject->SetActive(isActive);
}

void Enemy::MoveEnemyPos() const {
    // Local zero is the cell's anchor, the parent given by EnemyManager, so a released part glides
    // from the big enemy's centre to its own cell.
    TweenLocalMove(Self(), Vec3(0), kEntrySeconds);
}

bool Enemy::IsEnemyExistPos(int x, int y) const {
    const EnemyData& data = EnemyCharacteristic;
    // The far edges are excluded: size 2 at cell (3, 1) covers x 3 and 4, and y 1 and 2.
    return x >= data.EnemyX && x < data.EnemyX + data.Size && y >= data.EnemyY && y < data.EnemyY + data.Size;
}

Vec3 Enemy::GetBoundBox() const {
    return {_sprite->Bounds().Size(), 0};
}

void Enemy::DropAsTargetIfDoomedBy(float damage) {
    if (Hp - damage <= 0) EnemyCharacteristic.IsTarget = false;
}

bool IsWideField() {
    // A 9:16 portrait screen, about 0.56, is not wide; a 3:4 one, 0.75, is.
    return Globals.CameraWidth / Globals.CameraHeight > 0.7f;
}

}  // namespace qv
