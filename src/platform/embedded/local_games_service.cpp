/*
 * Signs the local player in, tracks achievements and stores them from time to time. Authenticate
 * only posts its work; when Poll delivers it, SignIn opens the database, builds the achievement
 * book on it and maps the configured identifiers to the book's rows. Until then that map is empty,
 * so progress reported early finds no row and is dropped. Later progress gathers in the book and
 * is written on an unlock or by Flush.
 */
#include "platform/embedded/local_games_service.h"

#include "platform/environment.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// The closing SELECT returns no rows but names every column, so it fails on a file whose existing
// tables lack one, which IF NOT EXISTS would pass over.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS best_scores (user TEXT PRIMARY KEY, score INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS achievements (key TEXT PRIMARY KEY, steps INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS saved_games (name TEXT PRIMARY KEY, revision INTEGER NOT NULL,
        played_ms INTEGER NOT NULL, description TEXT NOT NULL, bytes NOT NULL) WITHOUT ROWID;
    SELECT user, score, key, steps, name, revision, played_ms, description, bytes
        FROM best_scores, achievements, saved_games LIMIT 0)";

// The id stays when the player takes another name, and so the saved game does.
constexpr char kLocalUserId[] = "local";

// About half a minute: the most achievement steps that a crash can lose.
constexpr int kPollsPerFlush = 1800;

}  // namespace

LocalGamesService::LocalGamesService(std::filesystem::path file, const Settings& settings, PresenterSlot& presenter)
    : _file(std::move(file)), _settings(settings), _presenter(presenter) {}

void LocalGamesService::Authenticate(OnResult onDone) {
    _replies.Post([this, onDone = std::move(onDone)] {
        // Without an earlier Activate the answer is false. A repeated sign-in is accepted but
        // opens nothing again.
        const bool isAccepted = _configuration && !_settings.games.failSignIn;
        if (isAccepted && !IsAuthenticated()) SignIn();
        if (onDone) onDone(isAccepted);
    });
}

void LocalGamesService::SignIn() {
    // The database comes first, since the book keeps a reference to it and reads from it while
    // being built.
    _database.emplace(_file, kSchema, _presenter);
    const auto& rows = _achievements.emplace(*_database, _presenter).Rows();
    // Should two keys share an identifier, emplace keeps the first.
    for (std::size_t i = 0; i < rows.size(); ++i) _achievementIndex.emplace(_settings.games.IdOf(rows[i].key), i);
}

UserProfile LocalGamesService::LocalUser() const {
    if (!IsAuthenticated()) return {};
    std::string name = _settings.games.profileName;
    // The configured name comes first, then one from the environment, then "Player".
    if (name.empty()) name = FirstVariable({"LOGNAME", "USER"});
    return {kLocalUserId, name.empty() ? "Player" : name};
}

void LocalGamesService::LoadAchievements(OnAchievements onDone) {
    std::vector<AchievementProgress> progress;
    // Before the sign-in this loop has nothing to visit, so the missing book is not touched and
    // the reply is an empty list. Results come in the order of identifiers, not of the catalogue.
    for (const auto& [id, index] : _achievementIndex) {
        const AchievementRow& row = _achievements->Rows()[index];
        progress.push_back({id, 100.0 * row.steps / row.totalSteps});
    }
    _replies.Answer(std::move(onDone), std::move(progress));
}

void LocalGamesService::ReportProgress(std::string_view achievementId, double percent) {
    const auto found = _achievementIndex.find(achievementId);
    if (found == _achievementIndex.end()) return;
    // The cast below cuts fractions off, and a percentage may land just under a whole step: 29
    // percent of 100 steps computes as 28.999999999999996, which would count as 28.
    constexpr double kRoundingSlack = 1e-6;
    const double steps = std::clamp(percent / 100, 0.0, 1.0) * _achievements->Rows()[found->second].totalSteps;
    _achievements->Advance(found->second, static_cast<std::int64_t>(steps + kRoundingSlack));
}

void LocalGamesService::IncrementAchievement(std::string_view achievementId, int steps) {
    const auto found = _achievementIndex.find(achievementId);
    if (found == _achievementIndex.end()) return;
    // Advance takes a total, not a difference. The sum is made in 64 bits so that it cannot
    // overflow, and Advance caps it.
    _achievements->Advance(found->second, std::int64_t{_achievements->Rows()[found->second].steps} + steps);
}

void LocalGamesService::ShowAchievements() {
    if (IsAuthenticated() && _presenter.Get()) _presenter.Get()->ShowAchievements(_achievements->Rows());
}

void LocalGamesService::Poll() {
    // Replies go first, so progress that they report is part of a flush in the same poll.
    _replies.Deliver();
    if (++_pollsSinceFlush >= kPollsPerFlush) Flush();
}

void LocalGamesService::Flush() {
    // Restarts the count for a direct call too, so the next periodic flush is a full interval
    // away.
    _pollsSinceFlush = 0;
    if (_achievements) _achievements->Flush();
}

void LocalGamesService::Settle() {
    if (_database) _database->Settle();
}

}  // namespace qv
