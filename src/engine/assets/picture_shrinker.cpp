#include "engine/assets/picture_shrinker.h"

#include <algorithm>
#include <cmath>

namespace qv {

PictureShrinker::PictureShrinker(glm::ivec2 from, glm::ivec2 size)
    : _from(from), _step(glm::dvec2(from) / glm::dvec2(size)), _shrunk(size), _line(size.x), _sums(size.x) {}

void PictureShrinker::Add(const Texel* row) {
    if (IsWhole()) return;
    const int width = _shrunk.size.x;
    std::fill(_line.begin(), _line.end(), glm::vec4(0));
    for (int column = 0; column < width; ++column) {
        const double start = column * _step.x;
        const double end = column + 1 == width ? _from.x : (column + 1) * _step.x;
        glm::vec4 sum(0);
        for (int x = static_cast<int>(start); x < end && x < _from.x; ++x) {
            const auto share = static_cast<float>(std::min<double>(x + 1, end) - std::max<double>(x, start));
            const glm::vec4 texel(row[x]);
            sum += share * glm::vec4(glm::vec3(texel) * texel.a, texel.a);
        }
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
        if (through < end) break;
        Finish(_row++);
    }
}

void PictureShrinker::Finish(int row) {
    const auto area = static_cast<float>(_step.x * _step.y);
    for (int column = 0; column < _shrunk.size.x; ++column) {
        const glm::vec4 sum = _sums[column];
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
