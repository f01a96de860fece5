/*
 * Renders a SoundRecipe to samples. Synthesise has PlayNote render each note by itself through an
 * oscillator, filters and an envelope, then MixIn adds it and its echoes to a shared mix. The
 * level is set last, over the whole mix, so voice gains matter relative to each other and not as
 * final levels. Loudness and Peak do the measuring for that step.
 */
#include "bake/sound/synth.h"

#include "bake/sound/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace qv::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kPeakLimit = 0.84;
constexpr double kRumbleCutoff = 25;
constexpr int kEchoes = 3;

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double Hertz(double pitch) {
    // Twelve semitones double the frequency: 69 gives 440 and 81 gives 880.
    return 440 * std::exp2((pitch - 69) / 12);
}

// The share of its distance to the input that a one-pole low-pass filter covers each sample.
double Smoothing(double cutoff) {
    // At 44100 samples a second, a cutoff of 9000 covers about 0.72 of the distance and one of 25
    // about 0.0036.
    return 1 - std::exp(-kTurn * cutoff / kSampleRate);
}

// Starts and ends at zero, so that no note clicks.
double Envelope(const Voice& voice, double time, double length) {
    const double rise = std::min(1.0, time / voice.attack);
    // Stays at 1 through the attack, then falls towards `sustain`: with a sustain of 0.5, one
    // `decay` later it is at about 0.68.
    const double body = std::lerp(voice.sustain, 1.0, std::exp(-std::max(0.0, time - voice.attack) / voice.decay));
    // The release begins when the note's length is over, and fades on top of whatever level the
    // body has then.
    const double fall = std::clamp(1 - (time - length) / voice.release, 0.0, 1.0);
    return rise * body * fall;
}

std::vector<float> PlayNote(const Voice& voice, const Note& note) {
    // The seed depends on the note alone, so the same recipe gives the same noise on each run.
    const auto seed = static_cast<std::uint32_t>(ToSamples(note.start + note.pitch)) * 2654435761u;
    Oscillator oscillator(voice.wave, voice.duty, seed);
    const double smoothing = Smoothing(voice.cutoff);
    const double rumbleSmoothing = Smoothing(kRumbleCutoff);
    double once = 0, twice = 0, rumble = 0;
    // Includes the release, plus one sample for the end point: 0.1 and 0.02 seconds make 5293
    // samples.
    std::vector<float> samples(ToSamples(note.length + voice.release) + 1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double wobble = std::sin(kTurn * voice.rate * time);
        // The glide reaches `endPitch` at the end of the length and holds it through the release.
        const double pitch = std::lerp(note.pitch, note.endPitch, std::min(1.0, time / note.length));
        once += smoothing * (oscillator.Next(Hertz(pitch + voice.vibrato * wobble) / kSampleRate) - once);
        // A second pass through the same low-pass makes the cut steeper.
        twice += smoothing * (once - twice);
        // Tracks the slow part of the signal, which is subtracted below and so acts as a high-pass
        // filter.
        rumble += rumbleSmoothing * (twice - rumble);
        // Tremolo just lowers the level, between 1 and 1 - `tremolo` times the gain.
        const double level = voice.gain * (1 - voice.tremolo * (1 - wobble) / 2) * Envelope(voice, time, note.length);
        samples[i] = static_cast<float>((twice - rumble) * level);
    }
    return samples;
}

// What rings past the end of a loop sounds at its start, which is what makes the loop seamless.
void MixIn(std::vector<float>& mix, bool loops, std::span<const float> note, double start, double gain) {
    const std::size_t first = ToSamples(start);
    // Growing the mix to fit means the modulo below never wraps here. A loop keeps its length:
    // with 44100 samples, a note at 44000 wraps to index 0 after 100 samples.
    if (!loops) mix.resize(std::max(mix.size(), first + note.size()));
    for (std::size_t i = 0; i < note.size(); ++i) mix[(first + i) % mix.size()] += static_cast<float>(note[i] * gain);
}

}  // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    std::vector<float> mix(ToSamples(recipe.loop));
    const bool loops = !mix.empty();
    for (const Voice& voice : recipe.voices) {
        for (const Note& note : voice.notes) {
            const std::vector<float> samples = PlayNote(voice, note);
            // Repeat 0 is the note itself at full level. An echo of 0.5 adds repeats at 0.5, 0.25
            // and 0.125, each `delay` seconds after the last.
            for (int repeat = 0; repeat <= (voice.echo > 0 ? kEchoes : 0); ++repeat)
                MixIn(mix, loops, samples, note.start + repeat * voice.delay, std::pow(voice.echo, repeat));
        }
    }
    // Silence has to stop here, as it would mean the logarithm of 0 and a division by 0 below.
    if (!(Peak(mix) > 0)) throw std::runtime_error("the recipe is silent");
    // A mix measured at -12 with a target of -18 is scaled by about 0.5, unless the peak limit
    // asks for less.
    const double gain = std::min(std::pow(10, (recipe.loudness - Loudness(mix)) / 20), kPeakLimit / Peak(mix));
    for (float& sample : mix) sample *= static_cast<float>(gain);
    return mix;
}

double Loudness(std::span<const float> samples) {
    const std::size_t window = ToSamples(0.1);
    double energy = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum: each new sample enters and the one a window earlier leaves, so the cost
        // does not grow with the window.
        energy += std::pow(samples[i], 2) - (i >= window ? std::pow(samples[i - window], 2) : 0);
        loudest = std::max(loudest, energy);
    }
    // Divides by the full window even for shorter sounds, which are thus measured as if silence
    // filled the rest.
    return 10 * std::log10(loudest / static_cast<double>(window));
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace qv::bake
