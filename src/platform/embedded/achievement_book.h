#pragma once

#include <string_view>
#include <utility>

#include "platform/presenter.h"

namespace qv {

class Database;

// The local player's achievements. Steps are counted in memory, since every kill adds some, and stored by Flush.
class AchievementBook {
public:
    AchievementBook(Database& database, PresenterSlot& presenter);

    const std::vector<AchievementRow>& Rows() const { return _rows; }

    // Progress never goes back.
    void Advance(std::size_t index, std::int64_t toSteps);
    void Flush();

private:
    Database& _database;
    PresenterSlot& _presenter;
    std::vector<AchievementRow> _rows;
    bool _hasChanged = false;
};

// Every achievement's key and steps, in the order of the achievements screen.
inline constexpr std::pair<std::string_view, int> kAchievementSteps[] = {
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

// Every achievement with no steps taken, in that order.
std::vector<AchievementRow> AchievementCatalogue();

}  // namespace qv
