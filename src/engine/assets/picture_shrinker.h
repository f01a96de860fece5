#pragma once

#include <vector>

#include "engine/assets/bitmap.h"

namespace qv {

// Shrinks a picture as its rows arrive, so that a large one is never held whole. Each texel is the mean of the area it
// covers, weighted by alpha, so that clear texels do not darken the edges.
class PictureShrinker {
public:
    // `size` is nowhere larger than `from`.
    PictureShrinker(glm::ivec2 from, glm::ivec2 size);

    // The next row from the top, of `from.x` texels.
    void Add(const Texel* row);
    bool IsWhole() const { return _added == _from.y; }
    // Empty until whole.
    Bitmap Take();

private:
    // The texels of the row that a shrunk column covers, and the shares of the first and last, which it may cover in
    // part.
    struct Span {
        int first;
        int last;
        float firstShare;
        float lastShare;
    };

    void Finish(int row);

    glm::ivec2 _from;
    glm::dvec2 _step;
    Bitmap _shrunk;
    std::vector<Span> _columns;
    // Each shrunk column's share of the row added, and the sums of the shrunk row being gathered, with alpha applied.
    std::vector<glm::vec4> _line;
    std::vector<glm::vec4> _sums;
    int _added = 0;
    int _row = 0;
};

}  // namespace qv
