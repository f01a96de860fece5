/*
 * Sets up the shared watchdog, starts the first load once the service reports a signed-in player,
 * and handles sign-in itself. A save or load that is still busy when the timer fires is ended as
 * failed, so its listeners get an answer even if the service gives none.
 */
#include "services/games/gpgs_manager.h"

#include "engine/reactive/timers.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "platform/device.h"
#include "platform/log.h"
#include "services/games/achievement_manager.h"

namespace qv {
namespace {

constexpr float kWatchdogSeconds = 30;
constexpr float kFirstLoadDelay = 0.5f;

}  // namespace

void GpgsManager::OnCreate() {
    _networkTimer.Duration = _networkTimer.DefaultDuration = kWatchdogSeconds;
    // The pause page can start an operation too.
    _networkTimer.IsUnscaled = true;
    _networkTimer.TimerUpdate(Frames(), [this] {
        if (_isSaving) EndSave(false);
        if (_isLoading) EndLoad(false);
    });
    const auto startWatchdog = [this](bool isBusy) {
        // Reacts to the rising flag alone; EndSave and EndLoad lower it, and that must not start
        // the timer.
        if (isBusy) _networkTimer.IsUpdate = true;
    };
    _isSaving.Subscribe(this, startWatchdog);
    _isLoading.Subscribe(this, startWatchdog);

    const auto loadOnce = [this] {
        LoadScore(true);
        AchievementManager::GetInstance().LoadAchievement();
    };
    Frames().When(
        this, [] { return Device().games.IsAuthenticated(); },
        [this, loadOnce] { After(this, kFirstLoadDelay, loadOnce); });
}

void GpgsManager::Init() {
    // Later calls return here, so the service is activated once.
    if (_isInit) return;
    _isInit = true;
    Device().games.Activate({.savedGames = true});
}

void GpgsManager::SignIn(Action onSuccess, Action onFail) {
    ResourceManager::GetInstance().SaveUserData();
    LogInfo("Sign in GPGS");
    Device().games.Authenticate(Owned(this, [this, onSuccess, onFail](bool isSignedIn) {
        if (!isSignedIn) {
            if (onFail) onFail();
            return LogInfo("Sign Failed");
        }
        // LoadScore asks the service for rows only once this holds a value; before that it shows
        // the built-in ones.
        _iLeaderboard.emplace();
        UserData.IsLogin = true;
        // Saved again so that the login flag just set is kept too.
        ResourceManager::GetInstance().SaveUserData();
        if (onSuccess) onSuccess();
        LogInfo("Sign Success");
    }));
}

}  // namespace qv
