/*
 * Gives commands and painters their arguments as numbers, colours, ramps or pictures, and keeps
 * the register of painters by name. Painter constants add themselves to the register as they are
 * constructed, and Find looks them up when a "paint" step runs. Bad words and names are reported
 * by exceptions.
 */
#include "bake/pixels/painter.h"

#include <fmt/format.h>

#include "bake/pixels/library.h"

namespace qv::bake {
namespace {

std::multimap<std::string, Painter::Function>& Painters() {
    // Built on first use, so that Painter constants in any source file can register during static
    // initialisation, whatever the order. A multimap keeps duplicates for Find to report.
    static std::multimap<std::string, Painter::Function> painters;
    return painters;
}

}  // namespace

Arguments::Arguments(std::vector<std::string> words, const Recipe& recipe, Library& library)
    : _words(std::move(words)), _recipe(recipe), _library(library) {}

// The index must not be negative; only the upper end is checked. The message counts from 1.
const std::string& Arguments::Word(int index) const {
    if (index >= Count()) throw std::invalid_argument(fmt::format("argument {} is missing", index + 1));
    return _words[index];
}

float Arguments::Number(int index) const {
    return ParseNumber(Word(index));
}

Colour Arguments::ColourNamed(const std::string& text) const {
    return _library.ParseColour(text);
}

Ramp Arguments::RampNamed(const std::string& text) const {
    return _library.ParseRamp(text);
}

// The name is resolved against the recipe's folder. The call may draw that sprite first; the
// picture belongs to the library.
const Picture& Arguments::PictureNamed(const std::string& name) const {
    return _library.Get(ResolvePath(_recipe.folder, name)).picture;
}

int Arguments::Frame() const {
    return _recipe.frame;
}

int Arguments::Frames() const {
    return _recipe.frames;
}

Painter::Painter(const std::string& name, Function paint) {
    Painters().emplace(name, paint);
}

Painter::Function Painter::Find(const std::string& name) {
    const std::size_t count = Painters().count(name);
    if (count != 1) throw std::invalid_argument(fmt::format("{} painters are named {}", count, name));
    return Painters().find(name)->second;
}

}  // namespace qv::bake
