/*
 * Reads the whole preferences table into a map when the store is built and answers lookups from
 * that map alone. Set changes the map and notes the key; Save writes the noted keys and forgets
 * them once the write is stored. A change is therefore readable at once, but lasts beyond the
 * process only after a Save that succeeds.
 */
#include "platform/storage/preference_store.h"

#include "platform/log.h"

#include <limits>
#include <utility>

namespace qv {
namespace {

// The value column has no type, so integers and texts come back as they were bound. The SELECT
// yields no rows, but fails if an older table lacks either column.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID;
    SELECT key, value FROM preferences LIMIT 0)";

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file, PresenterSlot& presenter)
    : _database(file, kSchema, presenter) {
    const auto rows = _database.Read("SELECT key, value FROM preferences");
    if (!rows) return;
    for (const SqlRow& row : *rows) _values.emplace(row.Text(0), row.columns[1]);
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    // Null also when the value is of the other type, so GetInt on a stored text answers the
    // fallback.
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto* number = Find<std::int64_t>(key);
    if (!number) return fallback;
    if (std::in_range<int>(*number)) return static_cast<int>(*number);
    // A stored 3000000000 gives 2147483647, not a wrapped negative.
    const int nearest = *number < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    LogWarning("the stored {} of {} is beyond the range of a number; {} is used", *number, key, nearest);
    return nearest;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

void PreferenceStore::Set(std::string_view key, SqlValue value) {
    const auto found = _values.find(key);
    if (found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changedKeys.emplace(key);
}

void PreferenceStore::Save() {
    if (_changedKeys.empty()) return;
    const bool isStored = _database.Write([this](SqlConnection& sql) {
        // Set fills the map before it notes a key, so at() finds each one.
        for (const auto& key : _changedKeys) sql.Run("REPLACE INTO preferences VALUES (?, ?)", {key, _values.at(key)});
    });
    if (!isStored) return;  // the next save tries again
    _changedKeys.clear();
}

}  // namespace qv
