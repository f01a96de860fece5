#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct UserProfile {
    std::string id;
    std::string userName;
};

// Scores of all players and of all time.
struct LeaderboardQuery {
    std::string id;
    int firstRank = 1;
    int count = 10;
};

struct ScoreEntry {
    std::string userId;
    std::int64_t value = 0;
};

struct AchievementProgress {
    std::string id;
    double percentCompleted = 0;
};

enum class SavedGameStatus { Success, AuthenticationError, NetworkError, InternalError };

struct SavedGameMetadata {
    std::string name;
    std::int64_t revision = 0;  // the version that was opened; 0 when nothing is stored yet
    std::chrono::milliseconds playedTime{};
    std::string description;
};

struct SavedGameUpdate {
    std::chrono::milliseconds playedTime{};
    std::string description;
};

// Sign-in, leaderboard, saved games and achievements. Every callback comes from a later poll, on the main thread.
class GamesService {
public:
    struct Configuration {
        bool savedGames = false;
    };

    using OnResult = std::function<void(bool success)>;
    using OnScores = std::function<void(bool success, const std::vector<ScoreEntry>&)>;
    using OnProfiles = std::function<void(const std::vector<std::optional<UserProfile>>&)>;
    using OnSavedGame = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using OnBytes = std::function<void(SavedGameStatus, const std::string&)>;
    using OnAchievements = std::function<void(const std::vector<AchievementProgress>&)>;

    virtual ~GamesService() = default;

    virtual void Activate(const Configuration& configuration) = 0;
    virtual void Authenticate(OnResult onDone) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual UserProfile LocalUser() const = 0;

    virtual void LoadScores(const LeaderboardQuery& query, OnScores onDone) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds, OnProfiles onDone) = 0;
    virtual void ReportScore(std::int64_t score, std::string_view leaderboardId, OnResult onDone) = 0;
    virtual void ShowLeaderboard() = 0;

    // Reads from the cache or the network; of versions in conflict, the one played longest is kept.
    virtual void OpenSavedGame(const std::string& name, OnSavedGame onDone) = 0;
    virtual void ReadSavedGame(const SavedGameMetadata& opened, OnBytes onDone) = 0;
    virtual void CommitSavedGame(const SavedGameMetadata& opened, const SavedGameUpdate& update,
                                 const std::string& bytes, OnSavedGame onDone) = 0;

    virtual void LoadAchievements(OnAchievements onDone) = 0;
    virtual void ReportProgress(std::string_view achievementId, double percent) = 0;
    virtual void IncrementAchievement(std::string_view achievementId, int steps) = 0;
    virtual void ShowAchievements() = 0;

    virtual void Poll() = 0;
};

}  // namespace qv
