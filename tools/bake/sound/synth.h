#pragma once

#include "bake/sound/recipe.h"

#include <span>
#include <string>

namespace qv::bake {

constexpr int kSampleRate = 44100;

/// Plays the recipe into mono samples at its loudness, or lower where that would peak above -1.5 dBFS.
std::vector<float> Synthesise(const SoundRecipe& recipe);

/// The RMS level of the loudest tenth of a second, in dBFS.
double Loudness(std::span<const float> samples);
float Peak(std::span<const float> samples);

/// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(std::span<const float> samples);

}  // namespace qv::bake
