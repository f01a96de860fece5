/*
 * Reads a stage's table into a grid of enemy entries and answers questions about it. The
 * constructor visits the rows that fit the formation and passes each cell to ReadCell and on to
 * ParseEntry. A malformed cell is reported to the table and stays empty, so one typing error does
 * not cost the whole stage.
 */
#include "game/flow/stage_map.h"

#include <fmt/format.h>

#include "foundation/core/strings.h"
#include "foundation/data/table.h"

namespace qv {
namespace {

// From "type_hitpoints_abilities". The hit points come from the game data instead.
std::optional<StageMap::Entry> ParseEntry(std::string_view text) {
    constexpr int kTypeCount = GlobalState::EnemyTypeNum * kEnemySizes;
    // Keeps the bits up to and including FireIceBullt and drops higher ones; were its value 8, the
    // mask would be 15 and 19 would become 3.
    constexpr int kAbilityMask = Index(EnemyAbility::FireIceBullt) * 2 - 1;
    const auto parts = Split(text, '_');
    if (parts.size() != 3) return std::nullopt;

    const auto type = ParseInt(parts[0]);
    const auto abilities = ParseInt(parts[2]);
    // The hit points are discarded but must still be a number, or the cell is rejected.
    if (!type || *type < 0 || *type >= kTypeCount || !ParseInt(parts[1]) || !abilities) return std::nullopt;
    return StageMap::Entry{*type, static_cast<EnemyAbility>(*abilities & kAbilityMask)};
}

std::optional<StageMap::Entry> ReadCell(const Table& table, int x, int y) {
    const std::string column = std::to_string(x + 1);
    const Cell* cell = table.Find(y, column);
    const std::string text = cell ? TextOf(*cell) : "";
    if (text == "0") return std::nullopt;

    const auto entry = ParseEntry(text);
    if (!entry) table.Report(y, column, "is neither 0 nor an enemy");
    return entry;
}

}  // namespace

std::string StageMap::PathOf(int stage, bool isBoss) {
    constexpr int kMapCount = 100;
    if (isBoss) return fmt::format("Map/Boss/stage{}", stage);
    // Stages past 100 go through the maps again: 101 reads stage1 and 150 reads stage50.
    return fmt::format("Map/stage{}", stage > kMapCount ? stage - kMapCount : stage);
}

StageMap::StageMap(const Table& table) {
    for (int y = 0; y < table.RowCount(); ++y) {
        if (table.rows[y].empty()) continue;
        if (y >= Globals.EnemyY) {
            table.Report(y, "1", "lies below the formation");
            break;
        }
        for (int x = 0; x < Globals.EnemyX; ++x) _cells[y][x] = ReadCell(table, x, y);
    }
}

bool StageMap::IsOfOneType(int x, int y, int sizeX, int sizeY) const {
    // The bounds come first because At does no checking of its own.
    if (x + sizeX > Globals.EnemyX || y + sizeY > Globals.EnemyY || !At(x, y)) return false;
    for (int row = y; row < y + sizeY; ++row) {
        for (int column = x; column < x + sizeX; ++column) {
            if (!At(column, row) || At(column, row)->type != At(x, y)->type) return false;
        }
    }
    return true;
}

}  // namespace qv
