/*
 * Recolours the whole formation at once, by tint, material or colour tween over the sprites found
 * beneath it, and picks an enemy's animation clip. Blinking is a repeating job that starts one
 * round of tweens per interval; the handles of the latest round are kept so that it can be killed
 * midway.
 */
#include "engine/reactive/timers.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "shooter/field/enemy_manager.h"

namespace qv {

void EnemyManager::SetEnemyAnimation(const Object& obj, int enemyType, EnemyColor color) const {
    // Each group of kEnemySizes enemy types shares one run of clips, with a place per EnemyColor;
    // colours past White use White's clip.
    const int clip = Index(std::min(color, EnemyColor::White)) + enemyType / kEnemySizes * kCountOf<EnemyColor>;
    Animator& animator = *obj.Get<Animator>();
    animator.OverrideClip(_enemyAnimation.at(clip));
    animator.Speed = DefaultEnemyAnimationSpeed;
}

void EnemyManager::SetAllEnemyColor(Color color) const {
    Self().ForEachInChildren<SpriteRenderer>(Search::Active, [color](SpriteRenderer& sprite) {
        CompleteTweens(sprite);
        sprite.Tint = color;
    });
}

void EnemyManager::SetAllEnemyMaterial(const MaterialPtr& material) const {
    Self().ForEachInChildren<SpriteRenderer>(Search::All, [&](SpriteRenderer& sprite) { sprite.Material = material; });
}

void EnemyManager::SetAllEnemyDOColor(Color color, float duration) {
    _doColorEnemysTween.clear();
    Self().ForEachInChildren<SpriteRenderer>(Search::Active, [&](SpriteRenderer& sprite) {
        CompleteTweens(sprite);
        _doColorEnemysTween.push_back(TweenColor(sprite, color, duration));
    });
}

void EnemyManager::SetIntervalTwoColor(Color color1, Color color2, float interval) {
    DisposeIntervalTwoColor();
    _intervalTwoColorDisposable = Every(this, interval, [=, this]() mutable {
        // During a rewind no tween starts and the colours do not swap, so the blink resumes with
        // the colour that was due.
        if (ReverseTimer.IsUpdate) return;
        SetAllEnemyDOColor(color1, interval);
        std::swap(color1, color2);
    });
}

void EnemyManager::KillDoEnemysColorTween() {
    for (const Tween& tween : _doColorEnemysTween) tween.Kill();
    _doColorEnemysTween.clear();
}

}  // namespace qv
