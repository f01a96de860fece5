/*
 * Turns one recipe into a sprite by feeding its steps, one after another, to an Easel that holds
 * the unfinished sprite and the letters bound so far. Steps build on each other: letters must be
 * bound before a map uses them, and each drawing command works on the picture the earlier ones
 * left. Arguments carry the library along, so a step that names another sprite can have that one
 * drawn in the middle of this one. A std::invalid_argument thrown by a step is rethrown with the
 * step's source line.
 */
#include "bake/pixels/commands.h"

#include <span>

#include <fmt/format.h>

namespace qv::bake {
namespace {

/// A sprite in the making, with the letters that its pixel maps may use.
class Easel {
public:
    Easel(const Recipe& recipe, Library& library) : _recipe(recipe), _library(library) {}

    // The branches here win over FindPictureCommand, so a picture command that shared one of their
    // names would never be reached. For paint, the painter's name is looked up before the rest of
    // the line is sliced from word 2, so a missing name throws first.
    void Run(const Step& step) {
        const std::string& command = step.line.words[0];
        const Arguments args = ArgumentsOf(step.line, 1);
        if (command == "map")
            DrawMap(step.rows, args.Int(0, 0), args.Int(1, 0));
        else if (command == "use")
            Use(step.line, 1);
        else if (command == "paint")
            Painter::Find(args.Word(0))(_sprite.picture, ArgumentsOf(step.line, 2));
        else if (command == "ppu")
            _sprite.ppu = Positive(args.Number(0));
        else if (command == "zoom")
            _sprite.zoom = Positive(args.Number(0));
        else if (command == "pivot")
            _sprite.pivot = args.Point(0);
        else if (command == "border")
            SetBorder(args);
        else if (command == "detail")
            _sprite.detailScale = Positive(args.Number(0));
        else if (command == "repeat")
            _sprite.repeat = true;
        else if (const auto function = FindPictureCommand(command))
            function(_sprite.picture, args);
        else
            throw std::invalid_argument("unknown command " + command);
    }

    // Moves the sprite out, so it can be called only once per Easel.
    Sprite Finish() {
        if (_sprite.picture.Pixels().empty()) throw SourceError(_recipe.line, "the sprite has no pixels");
        return std::move(_sprite);
    }

private:
    static float Positive(float value) {
        if (value <= 0) throw std::invalid_argument("the value must be above 0");
        return value;
    }

    Arguments ArgumentsOf(const SourceLine& line, int first) const {
        return {{line.words.begin() + first, line.words.end()}, _recipe, _library};
    }

    void SetBorder(const Arguments& args) {
        _sprite.border = args.Count() == 1 ? glm::ivec4(args.Int(0))
                                           : glm::ivec4(args.Int(0), args.Int(1), args.Int(2), args.Int(3));
    }

    // Palettes are looked up only while the line's first word is "use". The words of a palette's
    // line start at 2 and, under any other keyword, are all bindings, so palettes do not nest.
    void Use(const SourceLine& line, std::size_t first) {
        const auto& palettes = _library.Declarations().palettes;
        for (const std::string& word : std::span(line.words).subspan(first)) {
            const auto palette = line.words[0] == "use" ? palettes.find(word) : palettes.end();
            if (palette != palettes.end())
                Use(palette->second, 2);
            else
                Bind(word);
        }
    }

    // Pairs the characters before '=' with the tones after it: "ab=name.1-2" gives a tone 1 and b
    // tone 2. The search starts at index 1 so that '=' can itself be the first letter. A letter
    // bound again takes the new tone.
    void Bind(const std::string& binding) {
        const std::size_t letters = binding.find('=', 1);
        if (letters == std::string::npos) throw std::invalid_argument("there is no palette " + binding);
        const Ramp ramp = _library.ParseRamp(binding.substr(letters + 1));
        if (ramp.tones.size() != letters)
            throw std::invalid_argument(fmt::format("{} gives {} letters {} tones", binding, letters, ramp.Size()));
        for (int i = 0; i < ramp.Size(); ++i) _letters[binding[i]] = ramp[i];
    }

    // Grows the picture to the right and downwards to hold the map, and never shrinks it: three
    // rows at top 6 on a picture 8 high make it 9 high.
    void DrawMap(const std::vector<SourceLine>& rows, int left, int top) {
        Picture& picture = _sprite.picture;
        int width = picture.Width();
        for (const SourceLine& row : rows) width = std::max(width, left + static_cast<int>(row.words[0].size()));
        picture = picture.Cropped(0, 0, width, std::max(picture.Height(), top + static_cast<int>(rows.size())));
        for (const SourceLine& row : rows) DrawRow(row, left, top++);
    }

    void DrawRow(const SourceLine& row, int x, int y) {
        for (const char letter : row.words[0]) {
            const auto found = _letters.find(letter);
            if (found == _letters.end() && letter != '.')
                throw SourceError(row, fmt::format("'{}' is in no palette in use", letter));
            if (found != _letters.end()) {
                // A letter bound to clear erases what lies beneath, which blending could not do.
                // An unbound '.' leaves the pixel as it was.
                const Colour colour = found->second;
                _sprite.picture.Set(x, y, colour == kClear ? kClear : Over(colour, _sprite.picture.Get(x, y)));
            }
            ++x;
        }
    }

    const Recipe& _recipe;
    Library& _library;
    Sprite _sprite;
    std::map<char, Colour> _letters;
};

}  // namespace

Sprite Draw(const Recipe& recipe, Library& library) {
    Easel easel(recipe, library);
    for (const Step& step : recipe.steps) {
        try {
            easel.Run(step);
        } catch (const std::invalid_argument& error) {
            throw SourceError(step.line, error.what());
        }
    }
    return easel.Finish();
}

}  // namespace qv::bake
