/*
 * Turns quads into triangles in one vertex buffer and draws them in as few calls as blending
 * allows. Add clips a quad on the CPU, so that a clip rectangle needs no GL state and no draw call
 * of its own, and Append stores its corners as plain vertices. Neighbours that agree on blending
 * share a run, and Flush uploads the vertices and issues one draw call for each run, in the order
 * of adding. A frame goes Begin, Add, Flush: Begin binds what Flush relies on, and what was not
 * flushed stays queued.
 */
#include "engine/render/batch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

namespace qv {
namespace {

// Mesa's software rasteriser fills upright quads by a faster way, but only when they come without indices and the
// shader has no flat inputs.
constexpr std::array kTriangleCorners{0, 1, 2, 0, 2, 3};
// Whole quads, six vertices each: the buffer is then full exactly at the end of a quad, which lets
// Append test for equality.
constexpr std::size_t kMostVertices = 4096 * kTriangleCorners.size();
// From this share of the screen on, going without blending is worth a draw call.
constexpr float kLargeShare = 0.1f;
constexpr int kMostUnblendedRuns = 4;

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers.
}

}  // namespace

Batch::Batch() {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);

    // Locations are handed out from 0 in the order of the calls below, so that order has to match
    // the shader's inputs. Bytes are normalised, 255 arriving as 1.
    GLuint attribute = 0;
    const auto declare = [&attribute](int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute++, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
    };
    declare(2, GL_FLOAT, offsetof(Vertex, position));
    declare(2, GL_FLOAT, offsetof(Vertex, texel));
    declare(2, GL_FLOAT, offsetof(Vertex, sharpness));
    declare(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    _vertices.reserve(kMostVertices);
    // Storage of one size for good: a fresh buffer of the frame's own size each frame fragments the driver's heap.
    glBufferData(GL_ARRAY_BUFFER, kMostVertices * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
}

Batch::~Batch() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void Batch::Begin(Vec2 screenSize) {
    _screenSize = screenSize;
    _drawCalls = 0;
    _unblendedRunsLeft = kMostUnblendedRuns;
    _program.Use(screenSize);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // For premultiplied colours. A colour with alpha 0 leaves what is behind it whole and so adds
    // to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Batch::Add(const Quad& quad, const Rect& clip) {
    const Rect bounds = quad.Bounds();
    const Rect visible = Intersection(bounds, clip);
    if (!HasArea(visible)) return;
    const bool isBlended = NeedsBlending(quad, visible);
    // A quad that lies wholly inside the clip skips the cutting.
    if (visible.min == bounds.min && visible.max == bounds.max) return Append(quad.corners, quad.sharpness, isBlended);

    const Polygon polygon = Clipped(quad, clip);
    const auto& fan = polygon.corners;
    // Each step takes two triangles of the fan. With five corners the quads are 0, 1, 2, 3 and
    // then 0, 3, 4, 4, whose second triangle is empty; fewer than three corners give nothing.
    for (std::size_t i = 1; i + 1 < polygon.count; i += 2) {
        Append({fan[0], fan[i], fan[i + 1], fan[std::min(i + 2, polygon.count - 1)]}, quad.sharpness, isBlended);
    }
}

// An opaque quad joins an open unblended run whatever its size, as that costs no call. To start
// one it must be large and the frame's allowance not spent: on a screen of 1280 by 720, 640 by 360
// is a share of 0.25 and qualifies, 320 by 180 is 0.0625 and is blended.
bool Batch::NeedsBlending(const Quad& quad, const Rect& visible) const {
    if (!quad.isOpaque) return true;
    if (!_runs.empty() && !_runs.back().isBlended) return false;
    const Vec2 share = visible.Size() / _screenSize;
    return share.x * share.y < kLargeShare || _unblendedRunsLeft <= 0;
}

void Batch::Append(const std::array<Corner, 4>& corners, Vec2 sharpness, bool isBlended) {
    // Must come before the run is looked up, since Flush empties the runs. An unblended run that
    // is cut here starts anew and is counted again, so the allowance can drop below zero.
    if (_vertices.size() == kMostVertices) Flush();
    if (_runs.empty() || _runs.back().isBlended != isBlended) {
        _runs.push_back({isBlended, 0});
        if (!isBlended) --_unblendedRunsLeft;
    }
    _runs.back().vertices += kTriangleCorners.size();
    std::array<Vertex, 4> packed;
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const bool isSameColor = i > 0 && corners[i].color == corners[0].color;
        // Adding a half rounds to the nearest byte: 0.5 gives 128. The colour has to be within 0
        // to 1 already.
        const Texel color = isSameColor ? packed[0].color : Texel(corners[i].color * 255.0f + 0.5f);
        packed[i] = {corners[i].position, corners[i].texel, sharpness, color};
    }
    for (const int corner : kTriangleCorners) _vertices.push_back(packed[corner]);
}

void Batch::Flush() {
    if (_vertices.empty()) return;
    glBufferSubData(GL_ARRAY_BUFFER, 0, std::span(_vertices).size_bytes(), _vertices.data());
    GLint first = 0;
    for (const Run& run : _runs) {
        (run.isBlended ? glEnable : glDisable)(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, first, run.vertices);
        first += run.vertices;
        ++_drawCalls;
    }
    // Clearing keeps the storage that the constructor reserved.
    _vertices.clear();
    _runs.clear();
}

}  // namespace qv
