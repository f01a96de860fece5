/*
 * Builds the ranking by merging a fixed list of house scores with the local player's stored best,
 * and answers score and profile requests from it. Ranking merges and sorts afresh on each call, so
 * LoadScores and ShowLeaderboard see what ReportScore last wrote to best_scores. The database work
 * is done during the call itself; only the callback waits in the reply queue.
 */
#include "platform/embedded/local_games_service.h"

#include <algorithm>

namespace qv {
namespace {

// The names that a new cabinet's table starts with. A call sign is its own user id.
constexpr std::pair<const char*, int> kHouseScores[] = {{"VEGA", 1'000'000}, {"KESTREL", 600'000}, {"NOVA", 350'000},
                                                        {"HALO", 200'000},   {"RIGEL", 100'000},   {"EMBER", 50'000},
                                                        {"COMET", 25'000},   {"PIXIE", 10'000},    {"ROOKIE", 2'500}};

}  // namespace

bool LocalGamesService::IsLeaderboard(std::string_view id) const {
    return id == _settings.games.IdOf("leaderboard_ranking");
}

std::vector<ScoreEntry> LocalGamesService::Ranking() {
    std::vector<ScoreEntry> ranking;
    for (const auto& [callSign, score] : kHouseScores) ranking.push_back({callSign, score});
    const std::string user = LocalUser().id;
    const auto best = _database->Read("SELECT score FROM best_scores WHERE user = ?", {user});
    // A failed read and a player with no score yet look the same here: the ranking holds the house
    // names alone.
    if (best && !best->empty()) ranking.push_back({user, best->front().Integer(0)});
    // The player was added last and the sort is stable, so a tie puts the player below the house
    // name: 350,000 ranks fourth, after NOVA.
    std::stable_sort(ranking.begin(), ranking.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
    return ranking;
}

std::optional<UserProfile> LocalGamesService::FindUser(const std::string& id) const {
    if (id == LocalUser().id) return LocalUser();
    for (const auto& house : kHouseScores) {
        if (id == house.first) return UserProfile{id, id};
    }
    return std::nullopt;
}

void LocalGamesService::LoadScores(const LeaderboardQuery& query, OnScores onDone) {
    std::vector<ScoreEntry> page;
    if (!IsOnline() || !IsLeaderboard(query.id)) return _replies.Answer(std::move(onDone), false, page);
    int rank = 0;
    for (const ScoreEntry& entry : Ranking()) {
        // Ranks start at 1 and rise for skipped entries too. With no score of the player's own,
        // firstRank 4 and count 3 give HALO, RIGEL and EMBER; a count of 0 gives an empty page
        // that still succeeds.
        if (++rank >= query.firstRank && std::ssize(page) < query.count) page.push_back(entry);
    }
    _replies.Answer(std::move(onDone), true, page);
}

void LocalGamesService::LoadUsers(const std::vector<std::string>& userIds, OnProfiles onDone) {
    std::vector<std::optional<UserProfile>> profiles;
    if (IsOnline()) {
        // Unknown ids keep their place as nullopt, so the profiles line up with userIds by index.
        for (const std::string& id : userIds) profiles.push_back(FindUser(id));
    }
    _replies.Answer(std::move(onDone), profiles);
}

void LocalGamesService::ReportScore(std::int64_t score, std::string_view leaderboardId, OnResult onDone) {
    const auto keepBest = [&](SqlConnection& sql) {
        // The stored score never goes down: with 5,000 stored, a report of 3,000 leaves 5,000 and
        // still counts as a success.
        sql.Run("INSERT INTO best_scores VALUES (?1, ?2) ON CONFLICT (user) DO UPDATE SET score = max(score, ?2)",
                {LocalUser().id, score});
    };
    _replies.Answer(std::move(onDone), IsOnline() && IsLeaderboard(leaderboardId) && _database->Write(keepBest));
}

void LocalGamesService::ShowLeaderboard() {
    if (!IsAuthenticated() || !_presenter.Get()) return;
    std::vector<LeaderboardRow> rows;
    int rank = 0;
    for (const ScoreEntry& entry : Ranking()) {
        // Ranking yields only house names and the local user's id, and FindUser knows both, so its
        // result can be dereferenced unchecked.
        rows.push_back({++rank, FindUser(entry.userId)->userName, entry.value, entry.userId == LocalUser().id});
    }
    _presenter.Get()->ShowLeaderboard(rows);
}

}  // namespace qv
