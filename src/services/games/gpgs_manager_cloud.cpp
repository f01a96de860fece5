/*
 * Saves and loads the player's record as a saved game of the service. Both ways check the network,
 * sign in if needed, open the saved game by name and then commit or read it. Whatever the outcome,
 * they finish in EndSave or EndLoad, which tell the listeners.
 */
#include "services/games/gpgs_manager.h"

#include "foundation/media/resource_manager.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "services/games/cloud_record.h"

namespace qv {
namespace {

using enum SavedGameStatus;

// Saving and loading must use the same name to meet in one record. It is built from the signed-in
// user's id, for instance "u1" gives "u1_data", so it is formed only after WhenSignedIn has let
// the operation proceed.
std::string SavedGameName() {
    return Device().games.LocalUser().id + "_data";
}

SavedGameUpdate UpdateOfNow() {
    const LocalTime now = Device().clock.LocalNow();
    // The time of day is cut down to whole milliseconds, not rounded: 1.2349 s becomes 1234 ms.
    return {std::chrono::floor<std::chrono::milliseconds>(TimeOfDay(now)), "Saved at " + ToText(ToDateTime(now))};
}

}  // namespace

void GpgsManager::SaveGame(bool isUUID) {
    _isLoadUUID = isUUID;
    // Raised before WhenSignedIn, which can fail at once when offline; raised after it, the flag
    // would stay up once EndSave had already run.
    _isSaving = true;
    WhenSignedIn([this] { OpenAndCommit(); }, [this] { EndSave(false); });
}

void GpgsManager::LoadGame(bool isUUID) {
    _isLoadUUID = isUUID;
    _isLoading = true;
    WhenSignedIn([this] { OpenAndRead(); }, [this] { EndLoad(false); });
}

void GpgsManager::WhenSignedIn(const Action& proceed, const Action& fail) {
    // Checked first, so that without a network the operation fails straight away and no sign-in is
    // tried.
    if (!Device().http.IsNetworkReachable()) return fail();
    Device().games.IsAuthenticated() ? proceed() : SignIn(proceed, fail);
}

void GpgsManager::OpenAndCommit() {
    // The record is taken before the saved game is opened, so the commit carries the state of this
    // moment and not that of the service's later answer.
    _saveData = WriteCloudRecord();
    const auto onCommitted = Owned(this, [this](SavedGameStatus status, const SavedGameMetadata&) {
        EndSave(status == Success);
        LogInfo("{}", status == Success ? "Save Complete" : "Save Failed");
    });
    Device().games.OpenSavedGame(
        SavedGameName(), Owned(this, [this, onCommitted](SavedGameStatus status, const SavedGameMetadata& opened) {
            if (status == Success) return Device().games.CommitSavedGame(opened, UpdateOfNow(), _saveData, onCommitted);
            EndSave(false);
            LogInfo("Failed Save game");
        }));
}

void GpgsManager::OpenAndRead() {
    const auto onRead = Owned(this, [this](SavedGameStatus status, const std::string& text) {
        if (status != Success) {
            LogInfo("Failed Load");
            return EndLoad(false);
        }
        // A record that is not applied ends the load as failed, and nothing is saved locally. If
        // the text was empty, this happens without a warning.
        const bool isApplied = ApplyCloudRecord(text);
        if (!isApplied && !text.empty()) LogWarning("the cloud save is no whole record, and nothing of it is loaded");
        // Kept at once: the loaded wallet reaches the store by the next frame, and a quit before the next save would
        // keep it without the stages and levels loaded with it.
        if (isApplied) ResourceManager::GetInstance().SaveUserData();
        EndLoad(isApplied);
    });
    Device().games.OpenSavedGame(SavedGameName(),
                                 Owned(this, [this, onRead](SavedGameStatus status, const SavedGameMetadata& opened) {
                                     LogInfo("on save game open");
                                     if (status != Success) {
                                         EndLoad(false);
                                         return LogInfo("Failed Load");
                                     }
                                     LogInfo("load game data");
                                     Device().games.ReadSavedGame(opened, onRead);
                                 }));
}

void GpgsManager::EndSave(bool isSaved) {
    // Lowered before the event, so that a listener may start the next save at once without its
    // flag being cleared here afterwards.
    _isSaving = false;
    (isSaved ? OnCompleteSaveData : OnFailedSaveData).Invoke();
}

void GpgsManager::EndLoad(bool isLoaded) {
    _isLoading = false;
    (isLoaded ? OnCompleteLoadData : OnFailedLoadData).Invoke();
}

}  // namespace qv
