/*
 * Declares a games service whose replies wait in a queue for Poll. Activate stores the
 * configuration that Authenticate requires, and the first accepted sign-in creates the database
 * and then the achievement book. The identifier map links the outside names of achievements to
 * rows of that book.
 */
#pragma once

#include "platform/embedded/achievement_book.h"
#include "platform/embedded/reply_queue.h"
#include "platform/games_service.h"
#include "platform/settings.h"
#include "platform/storage/database.h"

#include <map>

namespace qv {

// A games service for one local player, in a SQLite file that the first sign-in opens.
class LocalGamesService final : public GamesService {
public:
    // Opens nothing yet. The settings and the presenter slot are kept by reference and must
    // outlive the service.
    LocalGamesService(std::filesystem::path file, const Settings& settings, PresenterSlot& presenter);

    void Activate(const Configuration& configuration) override { _configuration = configuration; }
    void Authenticate(OnResult onDone) override;
    // An open database is what counts as being signed in.
    bool IsAuthenticated() const override { return _database.has_value(); }
    UserProfile LocalUser() const override;

    void LoadScores(const LeaderboardQuery& query, OnScores onDone) override;
    void LoadUsers(const std::vector<std::string>& userIds, OnProfiles onDone) override;
    void ReportScore(std::int64_t score, std::string_view leaderboardId, OnResult onDone) override;
    void ShowLeaderboard() override;

    void OpenSavedGame(const std::string& name, OnSavedGame onDone) override;
    void ReadSavedGame(const SavedGameMetadata& opened, OnBytes onDone) override;
    void CommitSavedGame(const SavedGameMetadata& opened, const SavedGameUpdate& update, const std::string& bytes,
                         OnSavedGame onDone) override;

    void LoadAchievements(OnAchievements onDone) override;
    void ReportProgress(std::string_view achievementId, double percent) override;
    void IncrementAchievement(std::string_view achievementId, int steps) override;
    void ShowAchievements() override;

    void Poll() override;

    // Stores the achievement steps gathered so far, and does nothing before the sign-in.
    // Destruction does not flush, so the owner calls this first to keep the latest steps.
    void Flush();
    void Settle();

private:
    void SignIn();
    // Reads the network setting anew each time, so the answer can change while the player stays
    // signed in.
    bool IsOnline() const { return IsAuthenticated() && _settings.device.networkReachable; }
    bool IsLeaderboard(std::string_view id) const;
    std::vector<ScoreEntry> Ranking();
    std::optional<UserProfile> FindUser(const std::string& id) const;
    SavedGameStatus SavedGameAccess() const;
    std::optional<SavedGameMetadata> StoredMetadata(const std::string& name);
    bool Store(const SavedGameMetadata& metadata, const std::string& bytes);

    std::filesystem::path _file;
    const Settings& _settings;
    PresenterSlot& _presenter;
    ReplyQueue _replies;
    std::optional<Configuration> _configuration;
    std::optional<Database> _database;
    // Declared after the database it refers to, so it is destroyed first.
    std::optional<AchievementBook> _achievements;
    // std::less<> allows lookup by string_view without building a string.
    std::map<std::string, std::size_t, std::less<>> _achievementIndex;  // by identifier; empty until the sign-in
    // Back to zero at each Flush, whoever calls it.
    int _pollsSinceFlush = 0;
};

}  // namespace qv
