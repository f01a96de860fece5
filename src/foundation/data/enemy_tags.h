#pragma once

#include "foundation/data/tags.h"

namespace qv {

// A set of flags.
enum class EnemyAbility { None = 0, Big = 1, Seperate = 2, SpeedUp = 4, HpUp = 8, IronBlock = 16, FireIceBullt = 32 };

constexpr EnemyAbility operator|(EnemyAbility a, EnemyAbility b) {
    return static_cast<EnemyAbility>(Index(a) | Index(b));
}

constexpr bool HasAbility(EnemyAbility set, EnemyAbility flag) {
    return (Index(set) & Index(flag)) != 0;
}

// Anything beyond mere size.
constexpr bool IsSpecial(EnemyAbility set) {
    return Index(set) > Index(EnemyAbility::Big);
}

enum class EnemyColor { Blue, Green, Orange, Purple, Red, White, End };

// The members are the graphic groups; the three values after each carry the sizes 2 to 4.
enum class EnemyType { EnemyType1 = 0, EnemyType2 = 4, EnemyType3 = 8, EnemyType4 = 12, EnemyType5 = 16, End = 17 };

constexpr int kEnemySizes = 4;

// The type without its size.
constexpr EnemyType GraphicGroupOf(EnemyType type) {
    return static_cast<EnemyType>(Index(type) / kEnemySizes * kEnemySizes);
}

enum class EnemyLevel { Normal, Rare, Champion, Boss, End };

enum class EnemyMoveMent {
    EnemyClockwiseCircle,
    EnemyCounterclockwiseCircle,
    EnemyDrop,
    EnemyFadeOut,
    EnemyNonMovement
};

}  // namespace qv
