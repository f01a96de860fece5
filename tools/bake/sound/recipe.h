#pragma once

#include <string_view>
#include <vector>

namespace qv::bake {

enum class Wave { Pulse, Triangle, Noise };

/// Times are in seconds, pitches in semitones with the concert A at 69.
struct Note {
    double start = 0;
    double length = 0;
    double pitch = 0;
    double endPitch = 0;
};

struct Voice {
    Wave wave = Wave::Pulse;
    double gain = 1;
    double duty = 0.5;
    double attack = 0.003;
    double decay = 0.1;  // time constant of the fall towards `sustain`
    double sustain = 1;
    double release = 0.02;
    double vibrato = 0;  // semitones
    double tremolo = 0;  // share of the level
    double rate = 6;     // of both, in hertz
    double cutoff = 9000;
    double echo = 0;  // level of the first repeat
    double delay = 0.1;
    std::vector<Note> notes;
};

struct SoundRecipe {
    double loudness = -18;  // dBFS of the loudest tenth of a second
    double loop = 0;        // length of a looping sound, else 0
    std::vector<Voice> voices;
};

/// Reads a `.sound` file as assets/README.md describes it. Throws std::runtime_error naming the line at fault.
SoundRecipe ParseSoundRecipe(std::string_view text);

}  // namespace qv::bake
