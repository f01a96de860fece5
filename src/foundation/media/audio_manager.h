#pragma once

#include <array>

#include "engine/scene/template.h"
#include "foundation/core/singleton_base.h"
#include "foundation/media/audio_tags.h"
#include "platform/sound_output.h"

namespace qv {

class AudioSource;

// Ten channels that each play one of the game's sounds at a time.
class AudioManager : public SingletonBase<AudioManager> {
public:
    void Play(AudioSourceType audiosrcType, AudioType audioType, bool loop = false);
    void Stop(AudioSourceType audiosrcType);
    void AllAudioStop();
    bool IsPlaying(AudioSourceType srcType) const;

    // UnPause resumes exactly the channels that Pause found playing.
    void Pause();
    void UnPause();

    void SetVolumn(float volumn);
    void ResetVolumn();

private:
    static constexpr int kChannels = kCountOf<AudioSourceType>;
    static constexpr float _effectVolumn = 1.0f;
    static constexpr float _defaultVolumn = 0.5f;
    static constexpr float _lowVolumn = 0.2f;
    static constexpr float _highVolumn = 1.0f;

    void OnCreate() override;
    static float DefaultVolumnOf(AudioSourceType channel);

    std::span<const SoundId> _audioClip;
    std::array<Ref<AudioSource>, kChannels> _audioSrc;
    std::array<bool, kChannels> _isAudioPlay{};
    Template _audioSrcPrefab;
};

// The sound of every button.
void PlayClickSound();

}  // namespace qv
