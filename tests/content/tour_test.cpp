/*
 * Walks the game along the legs of a tour file and checks the visible texts at each stop for
 * missing glyphs, stray markup and overflow. ReadTour parses the file into legs, Visits pairs them
 * with languages, and each pair becomes one parameterized test. Such a test runs the leg's scripts
 * in order in one game, so a stop starts from where the one before it ended.
 */
#include <fstream>

#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "foundation/core/strings.h"
#include "support/game_test.h"

namespace qv {
namespace {

struct Leg {
    struct Stop {
        std::string name;
        std::string script;
    };

    std::string name;
    // Legs marked with words are toured in five languages, the others in English alone.
    bool hasWords = false;
    std::vector<Stop> stops;
};

std::vector<Leg> ReadTour() {
    std::vector<Leg> legs;
    std::ifstream file(TOUR_FILE);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        const auto fields = Split(line, '|');
        // A line such as "== shop | words" opens a leg named shop, and the lines after it have the
        // form "name|script". The first leg must be opened before any stop, because back() needs a
        // leg to add to. A line without '|' makes at() throw.
        if (line.starts_with("==")) {
            legs.push_back(
                {std::string(Split(line, ' ').at(1)), fields.at(1).find("words") != std::string_view::npos, {}});
        } else {
            legs.back().stops.push_back({std::string(fields.at(0)), std::string(fields.at(1))});
        }
    }
    return legs;
}

struct Visit {
    Leg leg;
    std::string language;
};

std::string NameOf(const Visit& visit) {
    std::string name = visit.leg.name + "_" + visit.language;
    // GoogleTest accepts only letters, digits and underscores in a test's name. The names must
    // also differ, so two legs may not be told apart by '-' against '_' alone.
    std::ranges::replace(name, '-', '_');
    return name;
}

// GoogleTest finds this function by its name and uses it to print the parameter.
void PrintTo(const Visit& visit, std::ostream* out) {
    *out << NameOf(visit);
}

std::vector<Visit> Visits() {
    std::vector<Visit> visits;
    for (const Leg& leg : ReadTour()) {
        for (const std::string language : {"en", "ko", "ja", "zh_CN", "zh_TW"}) {
            if (leg.hasWords || language == "en") visits.push_back({leg, language});
        }
    }
    return visits;
}

class Tour : public GameTest, public testing::WithParamInterface<Visit> {};

TEST_P(Tour, EveryTextIsCompleteAndFitsItsBox) {
    options.settings.device.language = GetParam().language;
    for (const Leg::Stop& stop : GetParam().leg.stops) {
        SCOPED_TRACE(stop.name);
        Do(stop.script);
        for (const Text* text : VisibleTexts()) {
            const std::string words = text->PlainText();
            EXPECT_EQ(text->MissingCharacters(), "") << words;
            // A malformed tag is drawn as it stands.
            EXPECT_THAT(words, testing::Not(testing::ContainsRegex("[{}]|</?(color|size|sprite)")));
            EXPECT_FALSE(text->Overflows()) << text->Self().Name << ": " << words;
            // Running text, lines of words, is written to fit at its own size; numbers may shrink.
            const bool hasWords =
                std::ranges::any_of(words, [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
            // A label on one line that does not wrap may shrink even when it has letters.
            const bool isRunning = hasWords && (text->Wraps || words.find('\n') != std::string::npos);
            EXPECT_FALSE(isRunning && text->IsShrunk()) << text->Self().Name << " is shrunk: " << words;
        }
    }
}

// Visits() runs while the tests are being registered, so the tour file is read before the first of
// them starts.
INSTANTIATE_TEST_SUITE_P(Legs, Tour, testing::ValuesIn(Visits()), [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace qv
