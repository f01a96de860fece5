#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/store/source.h"

namespace qv::bake {

/// One command of a sprite, its braces already resolved for that sprite.
struct Step {
    SourceLine line;
    std::vector<SourceLine> rows;  ///< The pixel rows of a "map", one word each.
};

/// How one sprite is made.
struct Recipe {
    SourceLine line;
    std::string folder;
    int frame = 0;
    int frames = 1;
    std::vector<Step> steps;
};

struct Clip {
    std::vector<std::string> frames;
    float fps = 0;
    bool loop = false;
};

/// What all the .pix sources declare. Names are global, so the order of the files does not matter.
struct Script {
    std::map<std::string, SourceLine> ramps;
    std::map<std::string, SourceLine> palettes;
    std::map<std::string, Recipe> recipes;
    std::map<std::string, Clip> clips;

    void Parse(const Source& source);
};

/// A name is relative to its source's folder unless it starts with '/'.
std::string ResolvePath(const std::string& folder, const std::string& name);

/// "a{1..3}" and "a{1,2,3}" both give a1, a2, a3.
std::vector<std::string> ExpandBraces(const std::string& word);

/// Unrolls every "for" ... "end".
std::vector<SourceLine> ExpandLoops(const std::vector<SourceLine>& lines);

}  // namespace qv::bake
