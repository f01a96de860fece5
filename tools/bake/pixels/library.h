#pragma once

#include <map>
#include <set>
#include <string>

#include "bake/pixels/picture.h"
#include "bake/pixels/script.h"

namespace qv::bake {

struct Sprite {
    Picture picture;
    float ppu = 32;
    float zoom = 4;
    glm::vec2 pivot{0.5f};
    glm::ivec4 border{0};  ///< Left, bottom, right, top.
    bool repeat = false;
    float detailScale = 1;  ///< The world scale that the texels are made for.
};

/// Every sprite of the .pix sources, each drawn when it is first asked for.
class Library {
public:
    explicit Library(const std::vector<Source>& sources);

    const Script& Declarations() const { return _script; }
    const Sprite& Get(const std::string& path);

    /// Reads "#rrggbb[aa]", "clear", "name", "name.2", "name.1-3", "any@0.5", or several of them joined by commas.
    Ramp ParseRamp(const std::string& text) const;
    Colour ParseColour(const std::string& text) const;

private:
    Ramp NamedRamp(const std::string& name) const;

    Script _script;
    std::map<std::string, Sprite> _sprites;
    std::set<std::string> _drawing;
    mutable std::set<std::string> _resolving;
};

}  // namespace qv::bake
