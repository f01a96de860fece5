#pragma once

#include "platform/device.h"
#include "platform/embedded/analytics_file.h"
#include "platform/embedded/house_adverts.h"
#include "platform/embedded/local_games_service.h"
#include "platform/net/curl_http.h"
#include "platform/presenter.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"

namespace qv {

// The parts of a device that every host has alike: storage, the network and the embedded services.
class HostCore {
public:
    // `systemLocale` holds where the settings name no language. Throws StartupError when the folder is in use.
    HostCore(const std::filesystem::path& dataFolder, Settings deployment, Clock& clock, std::string_view systemLocale);
    ~HostCore();

    DeviceParts PartsWith(DeviceScreen& screen, SoundOutput& sound, VibratorService& vibrator, Links& links);

    // For the application pause, after the game has had its say: everything reaches the disk.
    void Suspend();

    Settings settings;
    PresenterSlot presenter;
    Process process;

private:
    void SaveAll();

    Clock& _clock;
    Locale _locale;
    DataFolder _folder;
    PreferenceStore _preferences;
    CurlHttp _http;
    LocalGamesService _games;
    HouseAdverts _adverts;
    AnalyticsFile _analytics;
};

}  // namespace qv
