#pragma once

#include <string>
#include <vector>

#include "bake/pixels/noise.h"
#include "bake/pixels/picture.h"

namespace qv::bake {

class Library;
struct Recipe;

/// The words after a command or a painter's name, counted from 0. A missing or bad one is a source error.
class Arguments {
public:
    Arguments(std::vector<std::string> words, const Recipe& recipe, Library& library);

    int Count() const { return static_cast<int>(_words.size()); }
    const std::string& Word(int index) const;
    float Number(int index) const;
    float Number(int index, float fallback) const { return index < Count() ? Number(index) : fallback; }
    int Int(int index) const { return static_cast<int>(Number(index)); }
    int Int(int index, int fallback) const { return index < Count() ? Int(index) : fallback; }
    glm::vec2 Point(int index) const { return {Number(index), Number(index + 1)}; }
    Colour ColourAt(int index) const { return ColourNamed(Word(index)); }
    Ramp RampAt(int index) const { return RampNamed(Word(index)); }
    const Picture& PictureAt(int index) const { return PictureNamed(Word(index)); }

    Colour ColourNamed(const std::string& text) const;
    Ramp RampNamed(const std::string& text) const;
    const Picture& PictureNamed(const std::string& name) const;

    /// Which of the sprites that were declared together this is.
    int Frame() const;
    int Frames() const;
    /// From 0 on the first frame up to, but short of, 1.
    float Phase() const { return static_cast<float>(Frame()) / Frames(); }

private:
    std::vector<std::string> _words;
    const Recipe& _recipe;
    Library& _library;
};

/// A constant of this type makes a function available to the sources as "paint NAME ...".
class Painter {
public:
    using Function = void (*)(Picture&, const Arguments&);

    Painter(const std::string& name, Function paint);
    static Function Find(const std::string& name);
};

}  // namespace qv::bake
