#pragma once

#include <filesystem>

namespace qv {

enum class SoundId { None = -1 };

// Numbered channels that each play one sound at a time.
class SoundOutput {
public:
    static constexpr int kChannelCount = 16;

    virtual ~SoundOutput() = default;

    // A WAV file; the same file gives the same id. One that cannot be read is reported and plays as silence.
    virtual SoundId Load(const std::filesystem::path& file) = 0;

    virtual void Play(int channel, SoundId sound, bool loop) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    virtual void Stop(int channel) = 0;

    // From 0 to 1; it stays with the channel from sound to sound.
    virtual void SetVolume(int channel, float volume) = 0;

    // A paused channel is not playing.
    virtual bool IsPlaying(int channel) const = 0;
};

}  // namespace qv
