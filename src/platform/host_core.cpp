/*
 * Builds the storage, network and embedded services around one data folder, hands them to the
 * device, and saves their state on suspend and on destruction.
 */
#include "platform/host_core.h"

namespace qv {

// Members are built in the order the header declares them, so settings, presenter and _folder must
// stay ahead of the services that use them or keep files in the folder.
HostCore::HostCore(const std::filesystem::path& dataFolder, Settings deployment, Clock& clock,
                   std::string_view systemLocale)
    : settings(std::move(deployment)),
      _clock(clock),
      _locale(ParseLocale(settings.device.language.empty() ? systemLocale : settings.device.language)),
      _folder(dataFolder),
      _preferences(dataFolder / "preferences.db", presenter),
      _http(settings.device.networkReachable),
      _games(dataFolder / "games.db", settings, presenter),
      _adverts(settings, presenter),
      _analytics(dataFolder / "analytics.jsonl", clock) {
    _locale.networkCountry = settings.device.country;
}

HostCore::~HostCore() {
    // The presenter is detached first, so the save below runs without one.
    presenter.Attach(nullptr);
    SaveAll();
}

DeviceParts HostCore::PartsWith(DeviceScreen& screen, SoundOutput& sound, VibratorService& vibrator, Links& links) {
    return {settings, _folder.Path(), screen, _clock, _locale,  sound,      vibrator, links,
            process,  _preferences,   _http,  _games, _adverts, _analytics, presenter};
}

void HostCore::Suspend() {
    SaveAll();
    _preferences.Settle();
    _games.Settle();
}

void HostCore::SaveAll() {
    _preferences.Save();
    _games.Flush();
}

}  // namespace qv
