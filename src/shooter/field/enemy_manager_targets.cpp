/*
 * Picks enemies for shots and keeps the books on damage already on its way. TargetDamage adds up
 * what has been fired at an enemy but has not arrived, and DropAsTargetIfDoomedBy weighs such a
 * sum so that further shots need not go to an enemy that is about to die. The code that handles
 * hits takes the damage off again as shots land or expire. The last functions draw random points
 * and lines of the grid to aim at.
 */
#include <numeric>

#include "engine/core/random.h"
#include "engine/physics/queries.h"
#include "shooter/field/enemy_manager.h"

namespace qv {
namespace {

bool IsTarget(const Ref<Enemy>& enemy) {
    return enemy->EnemyCharacteristic.IsTarget;
}

bool IsWorthAnotherShot(const Ref<Enemy>& enemy) {
    enemy->DropAsTargetIfDoomedBy(enemy->EnemyCharacteristic.TargetDamage);
    return IsTarget(enemy);
}

template <class T>
T TakeAny(std::vector<T>& from) {
    const auto drawn = from.begin() + static_cast<std::ptrdiff_t>(Random().Index(from.size()));
    T value = *drawn;
    from.erase(drawn);
    return value;
}

// With `isDistinct` none comes twice before all have come.
std::vector<int> RandomLines(int lineCount, int num, bool isDistinct) {
    std::vector<int> drawn;
    std::vector<int> left;
    while (std::ssize(drawn) < num) {
        if (left.empty() || !isDistinct) {
            left.resize(lineCount);
            std::iota(left.begin(), left.end(), 0);
        }
        drawn.push_back(TakeAny(left));
    }
    return drawn;
}

}  // namespace

Enemy* EnemyManager::GetFirstEnemy(bool isCompareTarget, bool) const {
    // With isCompareTarget, enemies that no longer need a shot are left out. Sub-enemies never
    // qualify, as the big enemy itself stands for them.
    const auto qualifies = [isCompareTarget](const Ref<Enemy>& enemy) {
        return enemy && (!isCompareTarget || IsTarget(enemy)) && !enemy->EnemyCharacteristic.IsSubEnemy;
    };
    for (const auto& big : BigEnemyList) {
        if (qualifies(big)) return big.Get();
    }
    for (int row = Globals.EnemyY - 1; row >= 0; --row) {
        for (int column = 0; column < Globals.EnemyX; ++column) {
            if (Enemy* enemy = GetEnemy(column, row); qualifies(enemy)) return enemy;
        }
    }
    return nullptr;
}

int EnemyManager::RaycastingBullet(Vec3 start, Vec3 dir, float damage) {
    const Enemy* booked = BookFirstInPath(start, dir, damage);
    return booked ? booked->EnemyCharacteristic.EnemyIdx : -1;
}

Enemy* EnemyManager::BookFirstInPath(Vec3 start, Vec3 dir, float damage) {
    const Vec2 kProbe(0.05f);
    for (const BoxCollider* hit : BoxCast(start, kProbe, dir)) {
        if (hit->Self().Tag != kEnemyTag) continue;
        Enemy& enemy = *hit->Self().Get<Enemy>();
        // The argument adds this shot first, so the check sees the total including it.
        // GetRandomEnemyInArray checks before adding, and so sees earlier shots only.
        enemy.DropAsTargetIfDoomedBy(enemy.EnemyCharacteristic.TargetDamage += damage);
        return &enemy;
    }
    return nullptr;
}

Enemy* EnemyManager::GetRandomEnemyInArray(float damage) const {
    Enemies candidates = ActiveCellEnemies();
    std::erase_if(candidates, std::not_fn(IsTarget));
    candidates.insert(candidates.end(), BigEnemyList.begin(), BigEnemyList.end());
    if (candidates.empty()) return nullptr;
    Enemy& drawn = *TakeAny(candidates);
    drawn.DropAsTargetIfDoomedBy(drawn.EnemyCharacteristic.TargetDamage);
    drawn.EnemyCharacteristic.TargetDamage += damage;
    return &drawn;
}

EnemyManager::Enemies EnemyManager::GetRandomEnemyListInArray(int enemyNum, float damage) const {
    Enemies pool = ActiveCellEnemies();
    std::erase_if(pool, std::not_fn(IsWorthAnotherShot));
    pool.insert(pool.end(), BigEnemyList.begin(), BigEnemyList.end());

    Enemies chosen;
    // Enemies that got a shot wait here until the pool is empty, so each round gives an enemy at
    // most one. With two enemies and three shots, both get one and then one of them a second, if
    // it is still a target. When no targets remain the list comes back shorter than enemyNum.
    Enemies used;
    while (std::ssize(chosen) < enemyNum && !pool.empty()) {
        if (const Ref<Enemy> drawn = TakeAny(pool); IsWorthAnotherShot(drawn)) {
            drawn->EnemyCharacteristic.TargetDamage += damage;
            chosen.push_back(drawn);
            used.push_back(drawn);
        }
        if (pool.empty()) {
            std::erase_if(used, std::not_fn(IsTarget));
            pool.swap(used);
        }
    }
    return chosen;
}

Enemy* EnemyManager::GetRandomAbilityEnemy(float damage) const {
    Enemies candidates = ActiveCellEnemies();
    candidates.insert(candidates.end(), BigEnemyList.begin(), BigEnemyList.end());
    std::erase_if(candidates,
                  [](const auto& enemy) { return !IsTarget(enemy) || !IsSpecial(enemy->EnemyCharacteristic.Ability); });
    if (candidates.empty()) return nullptr;
    Enemy& drawn = *TakeAny(candidates);
    drawn.DropAsTargetIfDoomedBy(damage);
    return &drawn;
}

void EnemyManager::SetAllEnemyTargeting(bool isTarget) const {
    for (const auto& enemy : GetEnemies()) {
        EnemyData& data = enemy->EnemyCharacteristic;
        data.IsTarget = isTarget;
        if (data.Size == 1) data.TargetDamage = 0;
    }
}

Object& EnemyManager::GetRandomCenterEnemy(int sizeX, int sizeY) const {
    std::vector<Vec3> points;
    // Slides a window of the given size over the grid: a width of 2 on 6 columns would give left
    // edges 0 to 4.
    for (int left = 0; left + sizeX <= Globals.EnemyX; ++left) {
        for (int top = 0; top + sizeY <= Globals.EnemyY; ++top) {
            const int right = left + sizeX - 1;
            const int bottom = top + sizeY - 1;
            if (GetEnemyCount(left, top, right, bottom) > 0)
                points.push_back(GetCenterOfEnemy(left, top, right, bottom));
        }
    }
    // GetEnemyCount skips hidden sub-enemies, so with only big ones left no window qualifies and
    // their own positions serve instead.
    if (points.empty()) {
        for (const auto& big : BigEnemyList) points.push_back(big->Position());
    }
    // As a child of the formation the point moves along with the sweep.
    Object& point = Self().AddChild("AimPoint");
    point.SetPosition(points.empty() ? GetCenterInEnemyArray() : TakeAny(points));
    return point;
}

std::vector<float> EnemyManager::GetRandomEnemyXposList(int num, bool isOverlap) const {
    std::vector<float> positions;
    // With isOverlap true no column repeats until each has been drawn once: 5 draws from 3 columns
    // give all three, then two different ones.
    for (const int column : RandomLines(Globals.EnemyX, num, isOverlap))
        positions.push_back(GetEnemyArrayPos(0, column).x);
    return positions;
}

std::vector<float> EnemyManager::GetRandomEnemyYposList(int num, bool isOverlap) const {
    std::vector<float> positions;
    for (const int row : RandomLines(Globals.EnemyY, num, isOverlap)) positions.push_back(GetEnemyArrayPos(row, 0).y);
    return positions;
}

}  // namespace qv
