#include "platform/embedded/achievement_book.h"

#include "platform/storage/database.h"

#include <algorithm>

namespace qv {

std::vector<AchievementRow> AchievementCatalogue() {
    constexpr std::pair<const char*, int> kTotalSteps[] = {
        {"achievement", 1},          {"achievement_stage_10", 1},  {"achievement_stage_30", 1},
        {"achievement_stage_60", 1}, {"achievement_stage_100", 1}, {"achievement_stage_150", 1},
        {"achievement_fever", 1},    {"achievement_13", 1},        {"achievement_21", 1},
        {"achievement_17", 1},       {"achievement_2", 1},         {"achievement_18", 1},
        {"achievement__ufo", 1},     {"achievement_ufo", 100},     {"achievement_15", 1},
        {"achievement_5", 1},        {"achievement_6", 1},         {"achievement_7", 1},
        {"achievement_16", 1},       {"achievement_3", 5000},      {"achievement_4", 10000},
        {"achievement_8", 5000},     {"achievement_12", 5000},     {"achievement_11", 5000},
        {"achievement_9", 5000},     {"achievement_10", 5000},     {"achievement_19", 1},
        {"achievement_20", 100},     {"achievement_100", 10000}};

    std::vector<AchievementRow> rows;
    for (const auto& [key, totalSteps] : kTotalSteps) rows.push_back({.key = key, .totalSteps = totalSteps});
    return rows;
}

AchievementBook::AchievementBook(Database& database, PresenterSlot& presenter)
    : _database(database), _presenter(presenter), _rows(AchievementCatalogue()) {
    for (AchievementRow& row : _rows) {
        const auto stored = _database.Read("SELECT steps FROM achievements WHERE key = ?", {row.key});
        if (!stored || stored->empty()) continue;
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
    _hasChanged = !_database.Write([this](SqlConnection& sql) {
        for (const AchievementRow& row : _rows) {
            if (row.steps > 0) sql.Run("REPLACE INTO achievements VALUES (?, ?)", {row.key, row.steps});
        }
    });
}

}  // namespace qv
