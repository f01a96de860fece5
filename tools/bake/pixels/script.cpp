/*
 * Turns the lines of one source into ramps, palettes, recipes and clips of a shared Script.
 * Script::Parse unrolls the loops first, then feeds a Parser line by line, and the meaning of a
 * line depends on those before it. A "sprite" line opens a group of recipes, "frame" narrows which
 * of them receive the steps that follow, and "defaults" closes the group. Group, selection and
 * defaults last for one source, while the declared names stay in the Script and must be unique
 * across sources.
 */
#include "bake/pixels/script.h"

#include <fmt/format.h>

namespace qv::bake {
namespace {

template <class Value>
void Declare(std::map<std::string, Value>& table, const std::string& name, Value value) {
    if (!table.emplace(name, std::move(value)).second) throw std::invalid_argument(name + " is declared twice");
}

/// One choice serves every frame; otherwise there must be one for each.
const std::string& Pick(const std::vector<std::string>& choices, const Recipe& recipe) {
    if (choices.size() == 1) return choices[0];
    if (std::ssize(choices) == recipe.frames) return choices[recipe.frame];
    throw std::invalid_argument(fmt::format("{} choices for {} sprites", choices.size(), recipe.frames));
}

std::vector<std::string> ExpandFrom(const SourceLine& line, std::size_t first) {
    std::vector<std::string> words;
    for (std::size_t i = first; i < line.words.size(); ++i)
        for (std::string& word : ExpandBraces(line.words[i])) words.push_back(std::move(word));
    return words;
}

class Parser {
public:
    Parser(Script& script, const Source& source)
        : _script(script), _folder(std::filesystem::path(source.path).parent_path().generic_string()) {}

    void Read(const SourceLine& line) {
        const std::string& command = line.words[0];
        if (line.indented)
            AddRow(line);
        else if (command == "ramp" || command == "colour")
            Declare(_script.ramps, Name(line), line);
        else if (command == "palette")
            Declare(_script.palettes, Name(line), line);
        else if (command == "sprite")
            BeginGroup(line);
        else if (command == "defaults")
            EndGroup();
        else if (command == "frame")
            Select(line);
        else if (command == "clip")
            AddClip(line);
        else
            AddStep(line);
        // Set last, because AddRow needs to know what the previous line was. Any unindented
        // command other than "map" ends the current map.
        _inMap = line.indented || command == "map";
    }

private:
    static const std::string& Name(const SourceLine& line) {
        if (line.words.size() < 3) throw std::invalid_argument(line.words[0] + " needs a name and a value");
        return line.words[1];
    }

    void BeginGroup(const SourceLine& line) {
        const std::vector<std::string> names = ExpandFrom(line, 1);
        if (names.empty()) throw std::invalid_argument("sprite needs a name");
        _group.clear();
        for (const std::string& name : names) {
            const std::string path = ResolvePath(_folder, name);
            // The size of `_group` before the push is the index of this frame: "sprite walk{1..3}"
            // gives frames 0, 1 and 2 of 3. The recipe starts with a copy of the defaults so far,
            // so defaults added later do not reach it.
            Declare(_script.recipes, path, Recipe{line, _folder, int(_group.size()), int(names.size()), _defaults});
            _group.push_back(path);
        }
        _selected = _group;
    }

    void EndGroup() {
        // Clearing both lists keeps the selection within the group. The empty group is also what
        // sends later steps to `_defaults`, which keep those already collected.
        _group.clear();
        _selected.clear();
    }

    void Select(const SourceLine& line) {
        // A bare "frame" selects the whole group again; otherwise the selection is rebuilt from
        // the indices, which count from 0. Order and repeats are kept, so after "frame 0 1 2 1" a
        // clip gets its frames there and back.
        _selected = line.words.size() == 1 ? _group : std::vector<std::string>{};
        for (const std::string& word : ExpandFrom(line, 1)) {
            const float index = ParseNumber(word);
            if (index < 0 || index >= _group.size()) throw std::invalid_argument("there is no frame " + word);
            _selected.push_back(_group[static_cast<std::size_t>(index)]);
        }
    }

    void AddClip(const SourceLine& line) {
        const std::string path = ResolvePath(_folder, Name(line));
        if (_group.empty()) throw std::invalid_argument("clip must follow its sprites");
        const bool loop = line.words.size() == 4 && line.words[3] == "loop";
        if (line.words.size() > 3 && !loop) throw std::invalid_argument("expected: clip NAME FPS [loop]");
        Declare(_script.clips, path, Clip{_selected, ParseNumber(line.words[2]), loop});
    }

    void AddStep(const SourceLine& line) {
        // Outside a group `_selected` is empty, so the loop below does nothing and the step is
        // stored just as a default.
        if (_group.empty()) _defaults.push_back({line});
        for (const std::string& path : _selected) {
            Recipe& recipe = _script.recipes.at(path);
            Step& step = recipe.steps.emplace_back(Step{line});
            // Braces spread values over the frames: with three sprites, a word "{4,5,4}" becomes
            // 4, 5 and 4 in turn. The number of choices must match the whole group, even when
            // fewer frames are selected.
            for (std::string& word : step.line.words) word = Pick(ExpandBraces(word), recipe);
        }
    }

    void AddRow(const SourceLine& line) {
        if (_group.empty()) throw std::invalid_argument("pixel rows must follow a sprite");
        // Rows without a "map" line open one themselves. This makes `steps.back()` below the map
        // that the row belongs to.
        if (!_inMap) AddStep({line.file, line.number, false, {"map"}});
        for (const std::string& path : _selected) {
            Recipe& recipe = _script.recipes.at(path);
            // The words of a row are the frames side by side: "ab cd ef" gives "cd" to frame 1 of
            // 3, and a single word goes to all selected frames.
            recipe.steps.back().rows.push_back({line.file, line.number, true, {Pick(line.words, recipe)}});
        }
    }

    Script& _script;
    std::string _folder;
    std::vector<Step> _defaults;
    std::vector<std::string> _group;
    std::vector<std::string> _selected;
    bool _inMap = false;
};

}  // namespace

void Script::Parse(const Source& source) {
    Parser parser(*this, source);
    // Loop errors are thrown here, outside the `try`, and already carry their own line. Inside it,
    // std::invalid_argument gains the line being read.
    for (const SourceLine& line : ExpandLoops(SplitLines(source))) {
        try {
            parser.Read(line);
        } catch (const std::invalid_argument& error) {
            throw SourceError(line, error.what());
        }
    }
}

std::string ResolvePath(const std::string& folder, const std::string& name) {
    // Joining a name that starts with '/' drops the folder, and relative_path() then drops the
    // slash. Normalising comes before the check, so "../ui/x" in "sprites/hero" becomes
    // "sprites/ui/x", and ".." is left in front when a name climbs above the root.
    const auto path = (std::filesystem::path(folder) / name).relative_path().lexically_normal().generic_string();
    if (path.starts_with("..")) throw std::invalid_argument(name + " is outside the assets");
    return path;
}

}  // namespace qv::bake
