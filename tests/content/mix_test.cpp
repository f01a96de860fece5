/*
 * Plays a busy minute without a sound device, mixes what the simulated channels would have played,
 * and measures the peak and average level. After each frame of the game the Recorder takes the
 * sounds newly started and appends that frame's share of samples to the mix. The test then reads
 * the finished mix as one signal.
 */
#include <cmath>
#include <fstream>
#include <map>

#include "engine/assets/assets.h"
#include "platform/desktop/mixer_output.h"
#include "support/game_test.h"

namespace qv {
namespace {

constexpr std::size_t kSampleRate = 44100;

using Samples = std::vector<float>;

// The baked sounds are 16-bit mono behind the plain header.
Samples ReadWav(const std::filesystem::path& path) {
    constexpr int kHeaderBytes = 44;
    std::ifstream file(path, std::ios::binary);
    file.seekg(kHeaderBytes);
    Samples samples;
    // The loop ends at the first read that fails. Dividing by 32768 maps the 16-bit range to -1 up
    // to just under 1.
    for (std::int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        samples.push_back(sample / 32768.0f);
    return samples;
}

// Adds up what the simulated channels play, as the real mixer does.
class Recorder {
public:
    Recorder() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetFile("", "").parent_path())) {
            // Sounds are keyed by file name without folder or extension, the form in which a
            // playback names them.
            if (entry.path().extension() == ".wav") _sounds[entry.path().stem()] = ReadWav(entry.path());
        }
    }

    void Record(SimulatedSound& output, std::size_t sampleCount) {
        // A new playback takes over its channel and starts at the first sample. An unknown sound
        // name throws here.
        for (const auto& playback : output.played) _voices.at(playback.channel) = {&_sounds.at(playback.name), 0};
        // Without this the next frame would start the same sounds again.
        output.played.clear();
        const std::size_t start = mix.size();
        mix.resize(start + sampleCount);
        for (int channel = 0; channel < SoundOutput::kChannelCount; ++channel) {
            auto& [sound, position] = _voices[channel];
            // A channel that is not playing adds nothing, and its position stays where it was.
            if (!sound || !output.IsPlaying(channel)) continue;
            const float gain = output.Volume(channel) * MixerOutput::kMasterVolume;
            // The remainder wraps the position, so a looping sound runs on from its start. Sums
            // are not clamped, so a mix that is too loud shows as a peak above 1.
            for (std::size_t i = start; i < mix.size(); ++i) mix[i] += (*sound)[position++ % sound->size()] * gain;
        }
    }

    Samples mix;

private:
    struct Voice {
        // Points into `_sounds`, which is filled by the constructor and not changed afterwards.
        const Samples* sound = nullptr;
        std::size_t position = 0;
    };

    std::map<std::string, Samples> _sounds;
    std::array<Voice, SoundOutput::kChannelCount> _voices;
};

using Mix = GameTest;

TEST_F(Mix, AMinuteOfBusyPlayIsAudibleAndDoesNotClip) {
    Do("scene Main; set UserData.PlayerLevel[0] 9; play 5x5 23");
    Recorder recorder;
    // One frame's worth of samples: at 30 frames a second, 44100 / 30 = 1470.
    Game().AfterFrame = [&] { recorder.Record(Game().Host.sound, kSampleRate / options.fps); };
    for (int round = 0; round < 3; ++round) {
        Do("board 128,128,0,0,0/2,2,4,8,16/0,0,0,0,32/0,0,0,0,64/0,0,0,0,0; swipe right");
        Do("grant Nuclear; grant Lightning; grant GuidMissile; grant HorizontalLaser; autoplay 1");
        for (const char* skill : {"Nuclear", "Lightning", "GuidMissile", "HorizontalLaser"}) {
            if (CanTap(skill)) Game().Tap(skill);
        }
        // With the second played above, each of the three rounds lasts 20 seconds.
        Do("autoplay 19");
    }
    // The callback refers to the local recorder, so it has to go before the recorder does.
    Game().AfterFrame = {};

    float peak = 0;
    double energy = 0;
    for (const float sample : recorder.mix) {
        peak = std::max(peak, std::abs(sample));
        energy += sample * sample;
    }
    const double peakDb = 20 * std::log10(peak);
    // The mean square takes the factor 10, which equals 20 times the logarithm of the RMS, so both
    // levels are on one scale. A peak of -1 dB is about 0.89 of full scale.
    const double averageDb = 10 * std::log10(energy / static_cast<double>(recorder.mix.size()));
    RecordProperty("levels", fmt::format("peak {:.1f} dBFS, average {:.1f} dBFS", peakDb, averageDb));
    EXPECT_LT(peakDb, -1);
    EXPECT_GT(averageDb, -32);
}

}  // namespace
}  // namespace qv
