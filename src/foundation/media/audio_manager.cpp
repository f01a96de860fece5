#include "foundation/media/audio_manager.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "foundation/media/resource_manager.h"

namespace qv {

void AudioManager::OnCreate() {
    const ResourceManager& resources = ResourceManager::GetInstance();
    _audioSrcPrefab = resources.AudioSourcePrefab;
    for (auto& channel : _audioSrc) channel = _audioSrcPrefab.Instantiate<AudioSource>(&Self());
    _audioClip = resources.AudioClips;
}

void AudioManager::Play(AudioSourceType audiosrcType, AudioType audioType, bool loop) {
    _audioSrc[Index(audiosrcType)]->Play(_audioClip[Index(audioType)], loop);
}

void AudioManager::Stop(AudioSourceType audiosrcType) {
    _audioSrc[Index(audiosrcType)]->Stop();
}

void AudioManager::AllAudioStop() {
    for (const auto& channel : _audioSrc) channel->Stop();
}

bool AudioManager::IsPlaying(AudioSourceType srcType) const {
    return _audioSrc[Index(srcType)]->IsPlaying();
}

void AudioManager::Pause() {
    for (int i = 0; i < kChannels; ++i) {
        if (!_audioSrc[i]->IsPlaying()) continue;
        _audioSrc[i]->Pause();
        _isAudioPlay[i] = true;
    }
}

void AudioManager::UnPause() {
    for (int i = 0; i < kChannels; ++i) {
        if (std::exchange(_isAudioPlay[i], false)) _audioSrc[i]->Resume();
    }
}

void AudioManager::SetVolumn(float volumn) {
    for (const auto& channel : _audioSrc) channel->SetVolume(volumn);
}

void AudioManager::ResetVolumn() {
    for (int i = 0; i < kChannels; ++i) _audioSrc[i]->SetVolume(DefaultVolumnOf(static_cast<AudioSourceType>(i)));
}

float AudioManager::DefaultVolumnOf(AudioSourceType channel) {
    switch (channel) {
        case AudioSourceType::AUDIOSRC_EFFECT1: return _effectVolumn;
        case AudioSourceType::AUDIOSRC_LOW_VOLUMN:
        case AudioSourceType::AUDIOSRC_LOW_VOLUMN2: return _lowVolumn;
        case AudioSourceType::AUDIOSRC_HIGH_VOLUMN: return _highVolumn;
        default: return _defaultVolumn;
    }
}

void PlayClickSound() {
    AudioManager::GetInstance().Play(AudioSourceType::AUDIOSRC_EFFECT1, AudioType::AUDIO_MAINBTN_CLICK);
}

}  // namespace qv
