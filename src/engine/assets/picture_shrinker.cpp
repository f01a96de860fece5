/*
 * Shrinks a picture by area averaging while its rows come in. The constructor works out once which
 * source texels each shrunk column covers. Add() then gathers each row across into `_line` and
 * down into `_sums`, and Finish() turns the sums into a shrunk row and clears them for the next.
 * Take() moves the result out, so it is good for one call after the last row.
 */
#include "engine/assets/picture_shrinker.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

glm::vec4 WithAlphaApplied(Texel texel) {
    const glm::vec4 value(texel);
    return {glm::vec3(value) * value.a, value.a};
}

}  // namespace

PictureShrinker::PictureShrinker(glm::ivec2 from, glm::ivec2 size)
    : _from(from), _step(glm::dvec2(from) / glm::dvec2(size)), _shrunk(size), _line(size.x), _sums(size.x) {
    // Shrinking 5 texels to 2 gives a step of 2.5: column 0 covers texels 0 to 2 with end shares 1
    // and 0.5, column 1 covers texels 2 to 4 with 0.5 and 1.
    for (int column = 0; column < size.x; ++column) {
        const double start = column * _step.x;
        // The last column ends exactly at the picture's edge, whatever rounding the step carries.
        const double end = column + 1 == size.x ? from.x : (column + 1) * _step.x;
        const int first = static_cast<int>(start);
        const int last = std::min(static_cast<int>(std::ceil(end)) - 1, from.x - 1);
        const auto share = [start, end](int x) {
            return static_cast<float>(std::min<double>(x + 1, end) - std::max<double>(x, start));
        };
        _columns.push_back({first, last, share(first), share(last)});
    }
}

void PictureShrinker::Add(const Texel* row) {
    if (IsWhole()) return;
    const int width = _shrunk.size.x;
    for (int column = 0; column < width; ++column) {
        const Span& span = _columns[column];
        glm::vec4 sum = span.firstShare * WithAlphaApplied(row[span.first]);
        for (int x = span.first + 1; x < span.last; ++x) sum += WithAlphaApplied(row[x]);
        // Where a column lies within one texel, `firstShare` is already all of it, and adding the
        // last would count it twice.
        if (span.last > span.first) sum += span.lastShare * WithAlphaApplied(row[span.last]);
        _line[column] = sum;
    }
    // A row may reach into the next shrunk row, which then takes the rest of it.
    const double top = _added;
    const double bottom = ++_added;
    for (double y = top; y < bottom && _row < _shrunk.size.y;) {
        const double end = _row + 1 == _shrunk.size.y ? _from.y : (_row + 1) * _step.y;
        const double through = std::min(bottom, end);
        const auto share = static_cast<float>(through - y);
        for (int column = 0; column < width; ++column) _sums[column] += share * _line[column];
        y = through;
        // The shrunk row reaches below this source row, so its sums wait for the next call.
        if (through < end) break;
        Finish(_row++);
    }
}

void PictureShrinker::Finish(int row) {
    const auto area = static_cast<float>(_step.x * _step.y);
    for (int column = 0; column < _shrunk.size.x; ++column) {
        const glm::vec4 sum = _sums[column];
        // Dividing by the summed alpha undoes the weighting; alpha itself is averaged over the
        // whole area, clear texels included.
        const glm::vec3 color = sum.a > 0 ? glm::vec3(sum) / sum.a : glm::vec3(0);
        const glm::vec4 mean(color, sum.a / area);
        _shrunk.At(column, row) = Texel(glm::clamp(glm::round(mean), 0.0f, 255.0f));
        _sums[column] = glm::vec4(0);
    }
}

Bitmap PictureShrinker::Take() {
    return IsWhole() ? std::move(_shrunk) : Bitmap();
}

}  // namespace qv
