/*
 * Keeps typed preferences in a map that serves the reads, with a set of changed keys that tells
 * Save what to write to the database.
 */
#pragma once

#include "platform/preferences.h"
#include "platform/storage/database.h"

#include <map>
#include <set>

namespace qv {

// Preferences held in memory, whose changed keys are written to SQLite at each save.
class PreferenceStore final : public Preferences {
public:
    PreferenceStore(const std::filesystem::path& file, PresenterSlot& presenter);

    int GetInt(std::string_view key, int fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    void Save() override;

    void Settle() { _database.Settle(); }

private:
    // Points into _values, so the result holds only until that key is next set.
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, SqlValue value);

    Database _database;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, SqlValue, std::less<>> _values;
    std::set<std::string> _changedKeys;
};

}  // namespace qv
