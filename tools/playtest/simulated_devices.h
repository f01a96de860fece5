#pragma once

#include "platform/clock.h"
#include "platform/net/web_links.h"
#include "platform/screen.h"
#include "platform/sound_output.h"
#include "platform/vibrator_service.h"

#include <array>
#include <deque>

namespace qv {

// Every run starts at the same noon, and time passes only when it is told to.
struct SimulatedClock final : Clock {
    WallTime Now() const override { return WallTime(now.time_since_epoch()); }
    LocalTime LocalNow() const override { return now; }

    LocalTime now = ToLocalTime({.year = 2030, .month = 3, .day = 9, .hour = 12});
};

struct SimulatedScreen final : DeviceScreen {
    glm::ivec2 Size() const override { return size; }
    void KeepAwake(bool awake) override { isKeptAwake = awake; }

    glm::ivec2 size{};
    bool isKeptAwake = false;
};

// The latest things that happened, oldest first; bounded, so that a run of hours does not grow.
template <class T>
struct Recent : std::deque<T> {
    static constexpr std::size_t kLimit = 1024;

    void Record(T item) {
        if (this->size() == kLimit) this->pop_front();
        this->push_back(std::move(item));
    }
};

// Silent, but a sound lasts as long as its file does.
class SimulatedSound final : public SoundOutput {
public:
    struct Playback {
        int channel = 0;
        std::string name;  // the file's, without folder and extension
        bool loop = false;
    };

    SoundId Load(const std::filesystem::path& file) override;
    void Play(int channel, SoundId sound, bool loop) override;
    void Pause(int channel) override { _channels.at(channel).isPaused = true; }
    void Resume(int channel) override { _channels.at(channel).isPaused = false; }
    void Stop(int channel) override { _channels.at(channel).secondsLeft = 0; }
    void SetVolume(int channel, float volume) override { _channels.at(channel).volume = volume; }
    bool IsPlaying(int channel) const override;

    float Volume(int channel) const { return _channels.at(channel).volume; }
    void Advance(double seconds);

    Recent<Playback> played;

private:
    struct Sound {
        std::filesystem::path file;
        std::string name;
        double seconds = 0;
    };

    struct Channel {
        double secondsLeft = 0;
        float volume = 1;
        bool isPaused = false;
    };

    std::vector<Sound> _sounds;
    std::array<Channel, kChannelCount> _channels;
};

struct SimulatedVibrator final : VibratorService {
    void Vibrate(std::span<const std::int64_t> pattern) override { patterns.Record({pattern.begin(), pattern.end()}); }

    Recent<std::vector<std::int64_t>> patterns;
};

class SimulatedLinks final : public WebLinks {
public:
    using WebLinks::WebLinks;

    Recent<std::string> opened;
    std::string clipboard;

private:
    bool OpenInBrowser(const std::string& webAddress) override;
    bool CopyToClipboard(const std::string& text) override;
};

}  // namespace qv
