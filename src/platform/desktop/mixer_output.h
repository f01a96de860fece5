#pragma once

#include "platform/desktop/gl_window.h"
#include "platform/sound_output.h"

#include <array>
#include <optional>
#include <vector>

struct Mix_Chunk;

namespace qv {

// Sound through SDL_mixer, or silence where there is no sound device.
class MixerOutput final : public SoundOutput {
public:
    // Headroom: the channels are simply added, and a busy fight sounds on most of them at once.
    static constexpr float kMasterVolume = 0.8f;

    MixerOutput();
    ~MixerOutput() override;

    SoundId Load(const std::filesystem::path& file) override;
    void Play(int channel, SoundId sound, bool loop) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;

    // Opens the device or decodes one sound. Called between frames, it keeps both out of the start and out of play.
    void Prepare();

private:
    struct Sound {
        std::filesystem::path file;
        Mix_Chunk* chunk = nullptr;
        bool isDecoded = false;
    };

    void Open();
    Mix_Chunk* Decode(Sound& sound);

    std::optional<SdlSubsystem> _audio;
    bool _isOpen = false;
    std::vector<Sound> _sounds;
    std::size_t _preparedCount = 0;
    std::array<int, kChannelCount> _volumes{};
};

}  // namespace qv
