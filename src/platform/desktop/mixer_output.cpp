/*
 * Plays sounds on numbered mixer channels, decoding each file at most once, either ahead of time
 * in Prepare or on demand in Play. Open tries the device a single time; if that fails, sounds
 * still get ids and volumes are still remembered, but nothing is heard. Levels are kept in
 * _volumes, so those set before the device opens take effect when it does.
 */
#include "platform/desktop/mixer_output.h"

#include "platform/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qv {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

// Rounds to SDL_mixer's whole steps, of which there are 128: a volume of 0.5 gives 0.5 * 0.8 * 128
// = 51.2, so 51.
int LevelOf(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MixerOutput::kMasterVolume * MIX_MAX_VOLUME));
}

}  // namespace

MixerOutput::MixerOutput() {
    _volumes.fill(LevelOf(1));
}

MixerOutput::~MixerOutput() {
    if (!_isOpen) return;
    // Chunks are freed while the mixer is still open, and the _audio member stops SDL's audio only
    // after this body. Sounds that were not decoded hold null, which Mix_FreeChunk ignores.
    for (const Sound& sound : _sounds) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
}

void MixerOutput::Open() {
    // _audio is filled even when the start fails, so a missing device is tried and logged once.
    if (_audio) return;
    // No change of format is allowed: SDL then converts as it plays, and no sound is resampled when it loads.
    _isOpen = _audio.emplace(SDL_INIT_AUDIO).IsRunning() &&
              Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
    if (!_isOpen) return LogInfo("no sound device, so the game is silent ({})", SDL_GetError());
    Mix_AllocateChannels(kChannelCount);
    for (int channel = 0; channel < kChannelCount; ++channel) Mix_Volume(channel, _volumes[channel]);
}

void MixerOutput::Prepare() {
    if (!_audio) return Open();
    // One sound a call, in the order of loading; one that Play has already decoded just uses up
    // its turn.
    if (_isOpen && _preparedCount < _sounds.size()) Decode(_sounds[_preparedCount++]);
}

Mix_Chunk* MixerOutput::Decode(Sound& sound) {
    // Marked before the attempt, so an unreadable file is logged once and gives null from then on.
    if (std::exchange(sound.isDecoded, true)) return sound.chunk;
    sound.chunk = Mix_LoadWAV(sound.file.c_str());
    if (!sound.chunk) LogError("cannot read the sound {}: {}", sound.file.string(), SDL_GetError());
    return sound.chunk;
}

SoundId MixerOutput::Load(const std::filesystem::path& file) {
    const auto known = std::find_if(_sounds.begin(), _sounds.end(), [&](const Sound& s) { return s.file == file; });
    // An id is an index into _sounds, which only grows, so ids stay good. It is worked out before
    // push_back, which may invalidate the iterator.
    const auto id = static_cast<SoundId>(known - _sounds.begin());
    if (known == _sounds.end()) _sounds.push_back({file});
    return id;
}

void MixerOutput::Play(int channel, SoundId sound, bool loop) {
    Open();
    Stop(channel);
    // The channel has been stopped by now, so playing SoundId::None simply silences it.
    if (!_isOpen || sound == SoundId::None) return;
    Mix_Chunk* chunk = Decode(_sounds.at(static_cast<std::size_t>(sound)));
    if (chunk) Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerOutput::Pause(int channel) {
    if (_isOpen) Mix_Pause(channel);
}

void MixerOutput::Resume(int channel) {
    if (_isOpen) Mix_Resume(channel);
}

void MixerOutput::Stop(int channel) {
    if (_isOpen) Mix_HaltChannel(channel);
}

void MixerOutput::SetVolume(int channel, float volume) {
    _volumes.at(channel) = LevelOf(volume);
    if (_isOpen) Mix_Volume(channel, _volumes[channel]);
}

bool MixerOutput::IsPlaying(int channel) const {
    // Mix_Playing also counts a paused channel, hence the second test.
    return _isOpen && Mix_Playing(channel) && !Mix_Paused(channel);
}

}  // namespace qv
