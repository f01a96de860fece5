/*
 * Expands the two shorthands of the sources, loops over whole lines and braces within a word.
 * ExpandLoops copies plain lines and hands each outermost "for" to Unroll, which substitutes the
 * values into a copy of the body and calls ExpandLoops again for the loops inside it. ExpandBraces
 * works on one word and recurses on the text after the first closing brace. Copied lines keep
 * their file and number, so later errors still point at the source.
 */
#include <fmt/format.h>

#include "bake/pixels/script.h"

namespace qv::bake {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    // Starting with one part means that empty text gives one empty string, and "a,,b" keeps its
    // empty middle.
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator)
            parts.emplace_back();
        else
            parts.back() += letter;
    }
    return parts;
}

std::vector<std::string> Choices(const std::string& list) {
    const std::size_t dots = list.find("..");
    if (dots == std::string::npos) return Split(list, ',');
    const int first = static_cast<int>(ParseNumber(list.substr(0, dots)));
    const int last = static_cast<int>(ParseNumber(list.substr(dots + 2)));
    // A leading zero asks for padding to the width of the first number: "08..10" gives 08, 09, 10,
    // while "8..10" gives 8, 9, 10.
    const std::size_t digits = list.starts_with('0') ? dots : 1;
    std::vector<std::string> choices;
    // Both ends are included, and a range may run down: "3..1" gives 3, 2, 1.
    for (int i = 0; i <= std::abs(last - first); ++i)
        choices.push_back(fmt::format("{:0{}}", first < last ? first + i : first - i, digits));
    return choices;
}

void Substitute(std::vector<SourceLine>& lines, const std::string& variable, const std::string& value) {
    const std::string mark = "<" + variable + ">";
    // The search resumes after the inserted value, so a value that contains the mark itself cannot
    // loop forever.
    for (SourceLine& line : lines)
        for (std::string& word : line.words)
            for (auto at = word.find(mark); at != std::string::npos; at = word.find(mark, at + value.size()))
                word.replace(at, mark.size(), value);
}

bool Is(const SourceLine& line, const char* command) {
    // Indented lines are pixel rows, so a row that reads "for" or "end" is no command. Needs at
    // least one word, which SplitLines ensures.
    return !line.indented && line.words[0] == command;
}

std::size_t FindEnd(const std::vector<SourceLine>& lines, std::size_t start) {
    int depth = 0;
    for (std::size_t i = start; i < lines.size(); ++i) {
        // `start` must be a "for": it raises the depth to 1, and the "end" that brings it back to
        // 0 is its partner, past any nested pairs.
        depth += Is(lines[i], "for") - Is(lines[i], "end");
        if (depth == 0) return i;
    }
    throw SourceError(lines[start], "'for' has no 'end'");
}

void Unroll(const SourceLine& head, const std::vector<SourceLine>& body, std::vector<SourceLine>& out) {
    if (head.words.size() < 4 || head.words[2] != "in") throw SourceError(head, "expected: for NAME in VALUE...");
    // Variables can advance together: "for a:b in x:1 y:2" makes one pass with x and 1, then one
    // with y and 2.
    const std::vector<std::string> variables = Split(head.words[1], ':');
    for (std::size_t i = 3; i < head.words.size(); ++i) {
        const std::vector<std::string> values = Split(head.words[i], ':');
        if (values.size() != variables.size())
            throw SourceError(head, head.words[i] + " does not fit " + head.words[1]);
        std::vector<SourceLine> pass = body;
        // Substituting before the inner loops unroll lets their heads use the outer variables.
        for (std::size_t v = 0; v < values.size(); ++v) Substitute(pass, variables[v], values[v]);
        for (SourceLine& line : ExpandLoops(pass)) out.push_back(std::move(line));
    }
}

}  // namespace

std::vector<std::string> ExpandBraces(const std::string& word) {
    const std::size_t open = word.find('{');
    if (open == std::string::npos) return {word};
    const std::size_t close = word.find('}', open);
    if (close == std::string::npos) throw std::invalid_argument("'{' is not closed in " + word);
    std::vector<std::string> words;
    // The leftmost braces vary slowest: "{a,b}{1,2}" gives a1, a2, b1, b2. Braces do not nest, as
    // the first '}' closes the list.
    for (const std::string& choice : Choices(word.substr(open + 1, close - open - 1)))
        for (const std::string& rest : ExpandBraces(word.substr(close + 1)))
            words.push_back(word.substr(0, open) + choice + rest);
    return words;
}

std::vector<SourceLine> ExpandLoops(const std::vector<SourceLine>& lines) {
    std::vector<SourceLine> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!Is(lines[i], "for")) {
            out.push_back(lines[i]);
            continue;
        }
        const std::size_t end = FindEnd(lines, i);
        Unroll(lines[i], {lines.begin() + i + 1, lines.begin() + end}, out);
        // Moves to the "end" line, which the loop's increment then skips.
        i = end;
    }
    return out;
}

}  // namespace qv::bake
