#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "platform/sound_output.h"

namespace qv {

// Sounds are decoded here and now, so one is never still loading when it is played.
SoundId LoadSound(std::string_view path);

// One of the device's sound channels, held for the life of the component.
class AudioSource : public Component {
public:
    // The volume that the channel has until it is set.
    float StartVolume = 1;

    void Play(SoundId sound, bool loop) const;
    void Pause() const;
    void Resume() const;
    void Stop() const;
    void SetVolume(float volume) const;
    bool IsPlaying() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    int _channel = 0;
};

}  // namespace qv
