#pragma once

#include <string_view>

#include "engine/reactive/reactive.h"
#include "engine/scene/component.h"
#include "foundation/core/events.h"
#include "shooter/field/enemy_data.h"

namespace qv {

class BoxCollider;
class FlashSpriteEffect;
class SpriteRenderer;
class Text;

constexpr std::string_view kEnemyTag = "Enemy";

// A one-cell enemy is this part of the screen wide.
constexpr float kEnemiesAcross = 17;

// On a wide screen the formation is drawn smaller, so that it still fits above the dead line.
constexpr float kWideFieldShrink = 0.8f;
bool IsWideField();

// One pooled ship of the formation.
class Enemy : public Component {
public:
    EnemyData EnemyCharacteristic;
    Reactive<float> Hp;
    Reactive<bool> IsLife{true};
    Event_Default OnEnemyDie;
    Event_Default OnUpgradeColor;
    Ref<Object> HpObject;
    Ref<Text> HpText;
    Ref<FlashSpriteEffect> FlashEffect;
    // The field has hooked this object's contacts.
    bool IsCreate = false;
    bool IsHitAnimation = false;

    void SetEnemyData(EnemyMoveMent movement, Vec3 endPosition, const EnemyData& data);
    void SetColliderSize(Vec3 spriteSize) const;
    void Damaged(float damage);
    // The recoil from a plain shot.
    void Bounce();
    void DOColor(Color color, float duration, bool isBackward) const;
    void ResetEnemy() const;
    void SetHpObject(bool isActive) const;
    void MoveEnemyPos() const;
    bool IsEnemyExistPos(int x, int y) const;
    Vec3 GetBoundBox() const;

    // Clears IsTarget when the hit points do not exceed `damage`.
    void DropAsTargetIfDoomedBy(float damage);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnRecycle() override { IsHitAnimation = false; }
    void Enter(EnemyMoveMent movement, Vec3 endPosition) const;
    void ShowHp() const;

    Vec3 _defaultScale{1};
    Ref<SpriteRenderer> _sprite;
    Ref<BoxCollider> _collider;
};

}  // namespace qv
