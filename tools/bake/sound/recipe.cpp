/*
 * Parses the text of a sound into a SoundRecipe, one command per line. A wave name starts a voice,
 * and the notes of "play" and "repeat" lines go to the latest voice, one after another from its
 * start. The parser carries the clock and the step length from line to line, so the order of lines
 * matters. Helpers throw std::runtime_error without a position, and ParseSoundRecipe adds the line
 * number.
 */
#include "bake/sound/recipe.h"

#include <fmt/format.h>
#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace qv::bake {
namespace {

const std::map<std::string, Wave> kWaves = {
    {"pulse", Wave::Pulse}, {"triangle", Wave::Triangle}, {"noise", Wave::Noise}};

// Pointers to members let StartVoice set a field by its name in the text. A new setting needs a
// field in Voice and an entry here.
const std::map<std::string, double Voice::*> kSettings = {
    {"gain", &Voice::gain},       {"duty", &Voice::duty},       {"attack", &Voice::attack},
    {"decay", &Voice::decay},     {"sustain", &Voice::sustain}, {"release", &Voice::release},
    {"vibrato", &Voice::vibrato}, {"tremolo", &Voice::tremolo}, {"rate", &Voice::rate},
    {"cutoff", &Voice::cutoff},   {"echo", &Voice::echo},       {"delay", &Voice::delay}};

const std::map<std::string, int> kSemitones = {{"C", 0},  {"C#", 1}, {"D", 2},  {"Eb", 3}, {"E", 4},   {"F", 5},
                                               {"F#", 6}, {"G", 7},  {"Ab", 8}, {"A", 9},  {"Bb", 10}, {"B", 11}};

template <class T>
T Find(const std::map<std::string, T>& known, const std::string& word) {
    const auto found = known.find(word);
    if (found == known.end()) throw std::runtime_error(fmt::format("unknown word '{}'", word));
    return found->second;
}

double Number(const std::string& word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so the check on `end` rejects "3x".
    // Empty text fails too, which is how a missing argument or value is caught.
    if (error != std::errc() || end != word.data() + word.size())
        throw std::runtime_error(fmt::format("'{}' is not a number", word));
    return value;
}

// The text before and after `mark`; `fallback` stands in for the latter when there is no mark.
std::pair<std::string, std::string> Cut(const std::string& word, char mark, const std::string& fallback) {
    const auto at = word.find(mark);
    return {word.substr(0, at), at == std::string::npos ? fallback : word.substr(at + 1)};
}

double Pitch(const std::string& name) {
    // Without a digit the whole name counts as the note, and Number then rejects the empty octave.
    const auto octaveAt = std::min(name.find_first_of("0123456789"), name.size());
    // Octave 4 starts at 60, so "A4" is 9 + 12 * (4 + 1) = 69.
    return Find(kSemitones, name.substr(0, octaveAt)) + 12 * (Number(name.substr(octaveAt)) + 1);
}

std::string Next(std::istream& words) {
    std::string word;
    words >> word;
    return word;
}

class Parser {
public:
    SoundRecipe Result;

    // Each command takes its arguments from `words` in order. For "repeat" the count is read
    // before Play runs, so Play sees just the notes.
    void ReadLine(const std::string& line) {
        std::istringstream words(line);
        const std::string command = Next(words);
        if (command.empty() || command.starts_with('#')) return;
        if (command == "loudness")
            Result.loudness = Number(Next(words));
        else if (command == "loop")
            Result.loop = Number(Next(words));
        else if (command == "step")
            _step = Number(Next(words));
        else if (command == "play")
            Play(words, 1);
        else if (command == "repeat")
            Play(words, static_cast<int>(Number(Next(words))));
        else
            StartVoice(Find(kWaves, command), words);
    }

private:
    void StartVoice(Wave wave, std::istream& words) {
        Voice& voice = Result.voices.emplace_back(Voice{.wave = wave});
        for (std::string word; words >> word;) {
            const auto [name, value] = Cut(word, '=', "");
            // Settings not named on the line keep the defaults of Voice.
            voice.*Find(kSettings, name) = Number(value);
        }
        // Voices sound together, so each starts again at 0. `_step` is not reset and carries over
        // to the next voice.
        _time = 0;
    }

    void Play(std::istream& words, int times) {
        if (Result.voices.empty()) throw std::runtime_error("notes before the first voice");
        std::vector<std::string> phrase;
        // The "|" is a visual divider and takes no time.
        for (std::string word; words >> word;)
            if (word != "|") phrase.push_back(word);
        for (int i = 0; i < times; ++i)
            for (const std::string& word : phrase) AddNote(word);
    }

    void AddNote(const std::string& word) {
        // With a step of 0.1, "C4>E4:2" lasts 0.2 seconds and glides from 60 to 64. Without ':' a
        // note lasts one step.
        const auto [pitches, steps] = Cut(word, ':', "1");
        const double length = Number(steps) * _step;
        if (length <= 0) throw std::runtime_error(fmt::format("'{}' has no length", word));
        // A "-" is a rest: it adds no note but still moves the clock.
        if (pitches != "-") {
            // Without '>' the fallback is the pitch itself, so the note starts and ends on the
            // same pitch.
            const auto [from, to] = Cut(pitches, '>', pitches);
            Result.voices.back().notes.push_back({_time, length, Pitch(from), Pitch(to)});
        }
        _time += length;
    }

    double _step = 0.1;
    double _time = 0;
};

}  // namespace

SoundRecipe ParseSoundRecipe(std::string_view text) {
    Parser parser;
    std::istringstream lines{std::string(text)};
    // Counts from 1 and includes blank and comment lines, so it matches the line in the text.
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            parser.ReadLine(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    return parser.Result;
}

}  // namespace qv::bake
