/*
 * Gives each audio source a sound channel of its own while it lives. OnCreate() takes the first
 * free one from a table that all sources share, and OnDestroy() gives it back. The playback
 * methods pass that channel to the device, so they rely on OnCreate() having run.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <array>

#include "engine/assets/assets.h"
#include "platform/device.h"
#include "platform/log.h"

namespace qv {
namespace {

std::array<bool, SoundOutput::kChannelCount> isChannelTaken{};

}  // namespace

SoundId LoadSound(std::string_view path) {
    return Device().sound.Load(AssetFile(path, ".wav"));
}

void AudioSource::OnCreate() {
    auto* const free = std::find(isChannelTaken.begin(), isChannelTaken.end(), false);
    if (free == isChannelTaken.end()) Fatal("there are more audio sources than sound channels");
    *free = true;
    _channel = static_cast<int>(free - isChannelTaken.begin());
    SetVolume(StartVolume);
}

void AudioSource::OnDestroy() {
    // Stopped before the channel is freed, so that its next owner does not start with this
    // source's sound.
    Stop();
    isChannelTaken[_channel] = false;
}

void AudioSource::Play(SoundId sound, bool loop) const {
    Device().sound.Play(_channel, sound, loop);
}

void AudioSource::Pause() const {
    Device().sound.Pause(_channel);
}

void AudioSource::Resume() const {
    Device().sound.Resume(_channel);
}

void AudioSource::Stop() const {
    Device().sound.Stop(_channel);
}

void AudioSource::SetVolume(float volume) const {
    Device().sound.SetVolume(_channel, volume);
}

bool AudioSource::IsPlaying() const {
    return Device().sound.IsPlaying(_channel);
}

}  // namespace qv
