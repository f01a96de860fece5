/*
 * Lays the stored steps over the catalogue, raises them in memory and writes them back. Advance
 * merely marks a change, except that a step which unlocks a row is flushed at once and then shown.
 */
#include "platform/embedded/achievement_book.h"

#include "platform/storage/database.h"

#include <algorithm>

namespace qv {

std::vector<AchievementRow> AchievementCatalogue() {
    std::vector<AchievementRow> rows;
    for (const auto& [key, totalSteps] : kAchievementSteps)
        rows.push_back({.key = std::string(key), .totalSteps = totalSteps});
    return rows;
}

AchievementBook::AchievementBook(Database& database, PresenterSlot& presenter)
    : _database(database), _presenter(presenter), _rows(AchievementCatalogue()) {
    for (AchievementRow& row : _rows) {
        const auto stored = _database.Read("SELECT steps FROM achievements WHERE key = ?", {row.key});
        // A failed read or a missing row leaves the count at zero.
        if (!stored || stored->empty()) continue;
        // Clamped in 64 bits before the cast, so a huge stored number becomes totalSteps and is
        // not cut to some other value.
        row.steps = static_cast<int>(std::clamp<std::int64_t>(stored->front().Integer(0), 0, row.totalSteps));
    }
}

void AchievementBook::Advance(std::size_t index, std::int64_t toSteps) {
    AchievementRow& row = _rows.at(index);
    if (row.IsUnlocked() || toSteps <= row.steps) return;
    row.steps = static_cast<int>(std::min<std::int64_t>(toSteps, row.totalSteps));
    _hasChanged = true;
    if (!row.IsUnlocked()) return;
    Flush();
    if (Presenter* presenter = _presenter.Get()) presenter->ShowUnlocked(row);
}

void AchievementBook::Flush() {
    if (!_hasChanged) return;
    // A failed write leaves the mark set, and the next Flush tries again.
    _hasChanged = !_database.Write([this](SqlConnection& sql) {
        for (const AchievementRow& row : _rows) {
            // Untouched rows are left out, as a missing one reads back as zero.
            if (row.steps > 0) sql.Run("REPLACE INTO achievements VALUES (?, ?)", {row.key, row.steps});
        }
    });
}

}  // namespace qv
