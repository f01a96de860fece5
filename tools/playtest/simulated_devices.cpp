/*
 * Stands in for sound output and web links by keeping records in place of real effects. A sound is
 * only a number of seconds left on its channel, which Play sets from the file's length and Advance
 * runs down.
 */
#include "playtest/simulated_devices.h"

#include "platform/log.h"

#include <algorithm>
#include <fstream>
#include <limits>

namespace qv {
namespace {

// The baked sounds all have the plain 44-byte header.
double WavSeconds(const std::filesystem::path& file) {
    constexpr int kByteRateOffset = 28;
    constexpr int kHeaderBytes = 44;
    std::uint32_t byteRate = 0;
    std::ifstream in(file, std::ios::binary);
    in.seekg(kByteRateOffset).read(reinterpret_cast<char*>(&byteRate), sizeof byteRate);
    // A file of 88,244 bytes at 88,200 bytes per second lasts one second.
    if (in && byteRate > 0) return (static_cast<double>(std::filesystem::file_size(file)) - kHeaderBytes) / byteRate;
    LogError("cannot read the sound {}", file.string());
    return 0;
}

}  // namespace

SoundId SimulatedSound::Load(const std::filesystem::path& file) {
    const auto known = std::find_if(_sounds.begin(), _sounds.end(), [&](const Sound& s) { return s.file == file; });
    // The id is the index in _sounds. It is taken before push_back can invalidate the iterator,
    // and for a new file it equals the index about to be filled.
    const auto id = static_cast<SoundId>(known - _sounds.begin());
    if (known == _sounds.end()) _sounds.push_back({file, file.stem().string(), WavSeconds(file)});
    return id;
}

void SimulatedSound::Play(int channel, SoundId sound, bool loop) {
    if (sound == SoundId::None) return Stop(channel);
    const Sound& source = _sounds.at(static_cast<std::size_t>(sound));
    // Infinity stays infinite however much Advance subtracts, so a loop lasts until it is stopped
    // or replaced.
    _channels.at(channel).secondsLeft = loop ? std::numeric_limits<double>::infinity() : source.seconds;
    Resume(channel);
    played.Record({channel, source.name, loop});
}

bool SimulatedSound::IsPlaying(int channel) const {
    return _channels.at(channel).secondsLeft > 0 && !_channels.at(channel).isPaused;
}

void SimulatedSound::Advance(double seconds) {
    for (Channel& channel : _channels) {
        // A paused channel keeps its remaining time. Others may fall below zero, which IsPlaying
        // treats as finished.
        if (!channel.isPaused) channel.secondsLeft -= seconds;
    }
}

bool SimulatedLinks::OpenInBrowser(const std::string& webAddress) {
    opened.Record(webAddress);
    return true;
}

bool SimulatedLinks::CopyToClipboard(const std::string& text) {
    clipboard = text;
    return true;
}

}  // namespace qv
