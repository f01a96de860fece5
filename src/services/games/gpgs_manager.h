/*
 * Declares one object whose work is split over three source files: set-up and sign-in, the cloud
 * record, and the leaderboard. SaveGame and LoadGame raise a busy flag, pass through WhenSignedIn
 * and finish in EndSave or EndLoad, which lower the flag and raise the matching event.
 */
#pragma once

#include "engine/reactive/reactive.h"
#include "foundation/core/custom_timer.h"
#include "foundation/core/singleton_base.h"
#include "platform/games_service.h"
#include "services/games/score_data.h"

namespace qv {

// The game's link to the games service: sign-in, the cloud record and the leaderboard's rows.
class GpgsManager : public SingletonBase<GpgsManager> {
public:
    Event_Default OnCompleteLoadData;
    Event_Default OnCompleteSaveData;
    Event_Default OnFailedLoadData;
    Event_Default OnFailedSaveData;
    std::vector<ScoreData> GoogleScores;

    void Init();
    void SignIn(Action onSuccess = {}, Action onFail = {});
    void SaveGame(bool isUUID);
    void LoadGame(bool isUUID);

    void ShowLeaderBoard();
    void ReportScore();
    void LoadLeaderBoardScore(bool isSuccess) { LoadScore(isSuccess); }
    void LoadScore(bool isLoad);
    void SetSingleScore();
    std::string GetLeaderBoardId() const;

private:
    void OnCreate() override;
    void WhenSignedIn(const Action& proceed, const Action& fail);
    void OpenAndCommit();
    void OpenAndRead();
    void EndSave(bool isSaved);
    void EndLoad(bool isLoaded);
    void TakeScores(bool isLoaded, const std::vector<ScoreEntry>& scores);
    void TakeProfiles(const std::vector<std::optional<UserProfile>>& profiles);

    // Reactive so that raising either flag starts the watchdog that OnCreate has subscribed.
    Reactive<bool> _isSaving;
    Reactive<bool> _isLoading;
    CustomTimer _networkTimer;  // one watchdog for both operations
    // Filled before the saved game is opened and read when the commit is made, so it must outlive
    // OpenAndCommit.
    std::string _saveData;
    std::optional<LeaderboardQuery> _iLeaderboard;
    // Kept until the profiles arrive, because TakeProfiles pairs the two lists by index.
    std::vector<ScoreEntry> _iScores;
    Scope _rowFilling;
    bool _isInit = false;
    bool _isLoadUUID = false;
};

}  // namespace qv
