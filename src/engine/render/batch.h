#pragma once

#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/render/quad.h"
#include "engine/render/sprite_program.h"

namespace qv {

// Gathers a frame's quads in one buffer. Only a large opaque quad, drawn without blending, costs a draw call more.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    void Begin(Vec2 screenSize);
    void Add(const Quad& quad, const Rect& clip);
    void Flush();

    int DrawCalls() const { return _drawCalls; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Vec2 sharpness;
        Texel color;
    };
    struct Run {
        bool isBlended;
        int vertices;
    };

    void Append(const std::array<Corner, 4>& corners, Vec2 sharpness, bool isBlended);
    bool NeedsBlending(const Quad& quad, const Rect& visible) const;

    SpriteProgram _program;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    Vec2 _screenSize{0};
    int _unblendedRunsLeft = 0;
    int _drawCalls = 0;
};

}  // namespace qv
