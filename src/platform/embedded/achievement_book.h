#pragma once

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

// Every achievement with no steps taken, in the order of the achievements screen.
std::vector<AchievementRow> AchievementCatalogue();

}  // namespace qv
