/*
 * Turns the player's progress into comma-separated integers and back. FieldsOf lists the fields
 * with their ranges for both directions, so its order is the format: moving or inserting a field
 * makes records already written read wrongly.
 */
#include "services/games/cloud_record.h"

#include "foundation/core/strings.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"

#include <limits>
#include <vector>

namespace qv {
namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

// Points into the data given to FieldsOf, which must outlive the list.
struct Field {
    int* value;
    int low;
    int high;
};

std::vector<Field> FieldsOf(SavedData& data, int& tutorial) {
    std::vector<Field> fields{{&data.Money, 0, kMaxMoney}};
    for (int& score : data.HighScore) fields.push_back({&score, 0, kLargest});
    for (int& level : data.PlayerLevel) fields.push_back({&level, 1, GlobalState::MaxFighterLevel});
    for (int& level : data.SkillLevel) fields.push_back({&level, 1, GlobalState::MaxSkillLevel});
    for (int board = 0; board < kCountOf<Game_QuarnTypeTag>; ++board) {
        // One past the last stage means that all are cleared: a board ending at 100 admits 1 to
        // 101.
        const int pastLastStage = GlobalState::LastStageOf(static_cast<Game_QuarnTypeTag>(board)) + 1;
        fields.push_back({&data.ClearStage[board], 1, pastLastStage});
    }
    // Any integer passes, but only 1 counts as complete.
    fields.push_back({&tutorial, std::numeric_limits<int>::min(), kLargest});
    return fields;
}

}  // namespace

std::string WriteCloudRecord() {
    int tutorial = Globals.IsTutorialComplete ? 1 : 0;
    std::string text;
    for (const Field& field : FieldsOf(UserData, tutorial)) text += std::to_string(*field.value) + ',';
    return text;
}

bool ApplyCloudRecord(std::string_view text) {
    // Filled as a copy, so a bad field midway leaves UserData untouched, and members outside the
    // record keep their present values.
    SavedData loaded = UserData;
    int tutorial = 0;
    const auto fields = FieldsOf(loaded, tutorial);
    const auto parts = Split(text, ',');
    // Extra parts are ignored, such as an empty one after the final comma.
    if (parts.size() < fields.size()) return false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto value = ParseInt(parts[i]);
        if (!value || *value < fields[i].low || *value > fields[i].high) return false;
        *fields[i].value = *value;
    }
    UserData = loaded;
    Globals.IsTutorialComplete = tutorial == 1;
    return true;
}

}  // namespace qv
