#pragma once

#include <array>
#include <optional>
#include <string>

#include "foundation/data/enemy_tags.h"
#include "foundation/data/globals.h"

namespace qv {

struct Table;

// The enemies of one stage by formation cell, as read from its table.
class StageMap {
public:
    struct Entry {
        int type = 0;
        EnemyAbility abilities = EnemyAbility::None;

        int Size() const { return type % kEnemySizes + 1; }
    };

    static std::string PathOf(int stage, bool isBoss);

    // A cell that cannot be read is reported and left empty.
    explicit StageMap(const Table& table);
    StageMap() = default;

    const std::optional<Entry>& At(int x, int y) const { return _cells[y][x]; }

    // Whether the box lies on the map and every cell of it holds the type of (x, y).
    bool IsOfOneType(int x, int y, int sizeX, int sizeY) const;

private:
    std::array<std::array<std::optional<Entry>, GlobalState::EnemyX>, GlobalState::EnemyY> _cells;
};

}  // namespace qv
