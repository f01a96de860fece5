#pragma once

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/links.h"
#include "platform/locale.h"
#include "platform/preferences.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/sound_output.h"
#include "platform/vibrator_service.h"

#include <filesystem>

namespace qv {

class AdvertService;
class GamesService;
class Http;
class PresenterSlot;

// Everything that the game may ask of the machine it runs on. A host owns the parts.
struct DeviceParts {
    const Settings& settings;
    const std::filesystem::path& dataFolder;
    DeviceScreen& screen;
    Clock& clock;
    Locale& locale;
    SoundOutput& sound;
    VibratorService& vibrator;
    Links& links;
    Process& process;
    Preferences& preferences;
    Http& http;
    GamesService& games;
    AdvertService& adverts;
    Analytics& analytics;
    PresenterSlot& presenter;

    // Delivers the replies that have arrived. Called once a frame, before the game's own work.
    void Poll() const;
};

// The installed device.
const DeviceParts& Device();

// Installs a device for as long as it lives, and then puts the one before it back.
class DeviceScope {
public:
    explicit DeviceScope(const DeviceParts& parts);
    ~DeviceScope();
    DeviceScope(const DeviceScope&) = delete;
    DeviceScope& operator=(const DeviceScope&) = delete;

private:
    DeviceParts _parts;
    const DeviceParts* _previous;
};

}  // namespace qv
