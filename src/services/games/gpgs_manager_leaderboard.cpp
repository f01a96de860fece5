/*
 * Reports the score and fills GoogleScores, the rows to be shown. A load runs from LoadScore to
 * TakeScores to TakeProfiles, which adds rows over several frames. Where a step yields nothing,
 * SetSingleScore puts in a built-in list with the player's own best score.
 */
#include "services/games/gpgs_manager.h"

#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "platform/device.h"
#include "platform/log.h"
#include "services/games/gpgs_ids.h"

#include <algorithm>

namespace qv {

std::string GpgsManager::GetLeaderBoardId() const {
    return std::string(Device().settings.games.IdOf(GPGSIds::leaderboard_ranking));
}

void GpgsManager::ShowLeaderBoard() {
    // Goes through SignIn even for a player who is signed in; the board opens only if that
    // succeeds.
    SignIn([] { Device().games.ShowLeaderboard(); });
}

void GpgsManager::ReportScore() {
    if (!Device().games.IsAuthenticated()) return;
    Device().games.ReportScore(Globals.Score, GetLeaderBoardId(), [](bool isReported) {
        LogInfo("{} report leader board score", isReported ? "success" : "failed");
    });
}

void GpgsManager::LoadScore(bool isLoad) {
    // Without a request to load, or before SignIn has set up the query, the built-in rows are
    // shown and the service is not asked.
    if (!isLoad || !_iLeaderboard) return SetSingleScore();
    _iLeaderboard = {.id = GetLeaderBoardId(), .firstRank = 1, .count = 10};
    Device().games.LoadScores(*_iLeaderboard, Owned(this, std::bind_front(&GpgsManager::TakeScores, this)));
}

void GpgsManager::TakeScores(bool isLoaded, const std::vector<ScoreEntry>& scores) {
    if (!isLoaded) LogInfo("failed load score");
    if (!isLoaded || scores.empty()) return SetSingleScore();
    _iScores = scores;
    std::vector<std::string> userIds;
    // The ids keep the order of the scores, which TakeProfiles relies on to match names to values.
    for (const ScoreEntry& score : scores) userIds.push_back(score.userId);
    Device().games.LoadUsers(userIds, Owned(this, std::bind_front(&GpgsManager::TakeProfiles, this)));
    LogInfo("complete load score");
}

void GpgsManager::TakeProfiles(const std::vector<std::optional<UserProfile>>& profiles) {
    _rowFilling.End();  // an earlier load that is still adding rows would double them
    GoogleScores.clear();
    LogInfo("loaded user");
    if (profiles.empty()) {
        SetSingleScore();
        return LogInfo("failed load users");
    }
    const auto addRow = [this, profiles, row = std::size_t{0}]() mutable {
        // The shorter list sets the end: with 10 scores and 8 profiles, filling stops after index
        // 7.
        if (row >= std::min(profiles.size(), _iScores.size())) {
            _rowFilling.End();
            return LogInfo("complete load users");
        }
        // A missing profile or an empty name gives no row, but the index still moves on, so later
        // names keep their own scores.
        if (const auto& profile = profiles[row]; profile && !profile->userName.empty()) {
            GoogleScores.push_back({profile->userName, static_cast<int>(_iScores[row].value)});
        }
        ++row;
    };
    // Handles one index per frame, so a reader of GoogleScores can meet a list that is still
    // growing.
    Frames().Subscribe(_rowFilling, addRow);
}

void GpgsManager::SetSingleScore() {
    // Stops a filling that is under way, which would otherwise append service rows to the built-in
    // list.
    _rowFilling.End();
    GoogleScores = {{"Ellis", 1'000'000}, {"Cara", 900'000},    {"Alanis", 800'000},
                    {"Lucia", 700'000},   {"Janelle", 600'000}, {"Ayanna", 500'000},
                    {"Ella", 400'000},    {"Joanna", 300'000},  {"Cristal", 200'000}};
    // The player's row goes last whatever its value, so a reader that needs the rows by rank must
    // sort them.
    GoogleScores.push_back({"Player", UserData.HighScore[Index(Globals.GameQuarnType)]});
}

}  // namespace qv
