/*
 * Keeps saved games as database rows looked up by name, each with a revision number that goes up
 * by one per commit. A caller opens a game for its metadata and passes that back to read or
 * commit; the revision in it shows CommitSavedGame whether another commit came in between. Each of
 * the three requests checks SavedGameAccess first.
 */
#include "platform/embedded/local_games_service.h"

namespace qv {

using enum SavedGameStatus;

// The first obstacle decides the status, so a signed-out player gets AuthenticationError even when
// offline too.
SavedGameStatus LocalGamesService::SavedGameAccess() const {
    if (!IsAuthenticated()) return AuthenticationError;
    if (!_configuration->savedGames) return InternalError;
    return IsOnline() ? Success : NetworkError;
}

// An empty optional means that the read failed. A name with no row is no failure: it gives
// revision 0 and no played time, which is how a new game opens with Success.
std::optional<SavedGameMetadata> LocalGamesService::StoredMetadata(const std::string& name) {
    const auto rows =
        _database->Read("SELECT revision, played_ms, description FROM saved_games WHERE name = ?", {name});
    if (!rows) return std::nullopt;
    if (rows->empty()) return SavedGameMetadata{.name = name};
    const SqlRow& row = rows->front();
    return SavedGameMetadata{name, row.Integer(0), std::chrono::milliseconds(row.Integer(1)), row.Text(2)};
}

bool LocalGamesService::Store(const SavedGameMetadata& metadata, const std::string& bytes) {
    return _database->Write([&](SqlConnection& sql) {
        // Metadata and bytes go into the row in one statement, so one is never stored without the
        // other.
        sql.Run("REPLACE INTO saved_games VALUES (?, ?, ?, ?, ?)",
                {metadata.name, metadata.revision, metadata.playedTime.count(), metadata.description, bytes});
    });
}

void LocalGamesService::OpenSavedGame(const std::string& name, OnSavedGame onDone) {
    if (SavedGameAccess() != Success) return _replies.Answer(std::move(onDone), SavedGameAccess(), SavedGameMetadata{});
    const auto stored = StoredMetadata(name);
    _replies.Answer(std::move(onDone), stored ? Success : InternalError, stored.value_or(SavedGameMetadata{}));
}

void LocalGamesService::ReadSavedGame(const SavedGameMetadata& opened, OnBytes onDone) {
    if (SavedGameAccess() != Success) return _replies.Answer(std::move(onDone), SavedGameAccess(), std::string());
    const auto rows = _database->Read("SELECT bytes FROM saved_games WHERE name = ?", {opened.name});
    // A game never committed reads as empty bytes with Success; only a failed read is an
    // InternalError.
    const std::string bytes = rows && !rows->empty() ? rows->front().Text(0) : "";
    _replies.Answer(std::move(onDone), rows ? Success : InternalError, bytes);
}

void LocalGamesService::CommitSavedGame(const SavedGameMetadata& opened, const SavedGameUpdate& update,
                                        const std::string& bytes, OnSavedGame onDone) {
    if (SavedGameAccess() != Success) return _replies.Answer(std::move(onDone), SavedGameAccess(), opened);
    const auto stored = StoredMetadata(opened.name);
    if (!stored) return _replies.Answer(std::move(onDone), InternalError, opened);

    // Played time counts only when another commit came after this one's opening.
    const bool losesConflict = stored->revision != opened.revision && stored->playedTime > update.playedTime;
    // Say the game was opened at revision 3 and now stands at 4 with 90 s played. An update with
    // 60 s is dropped, and the caller gets the stored metadata with Success; one with 90 s or more
    // is written as revision 5.
    if (losesConflict) return _replies.Answer(std::move(onDone), Success, *stored);

    const SavedGameMetadata next{opened.name, stored->revision + 1, update.playedTime, update.description};
    _replies.Answer(std::move(onDone), Store(next, bytes) ? Success : InternalError, next);
}

}  // namespace qv
