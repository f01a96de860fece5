// What the game is measured against: a bare loop that draws three full-screen blended layers and 500 sprites.

#include <SDL.h>

#include <cstdint>
#include <string_view>

#include "measure.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kLayers = 3;
constexpr int kSprites = 500;
constexpr int kSpriteSize = 32;

// Leaves the program in use for all later drawing. One vec4 carries a vertex: its position in xy
// and its texture coordinates in zw.
void UseShaders() {
    const char* vertex =
        "#version 300 es\nin vec4 v; out vec2 uv; void main() { uv = v.zw; gl_Position = vec4(v.xy, 0, 1); }";
    const char* fragment =
        "#version 300 es\nprecision mediump float; in vec2 uv; uniform sampler2D image; out vec4 color;"
        "void main() { color = texture(image, uv); }";
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void UseTexture() {
    constexpr int kSide = 256;
    std::vector<std::uint32_t> texels(std::size_t{kSide} * kSide);
    // The odd multiplier gives each texel a different value. Alpha varies as well, so blending has
    // real work to do.
    for (std::uint32_t i = 0; i < texels.size(); ++i) texels[i] = i * 2654435761U;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The default filter expects mipmaps; with just this one level the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void AddQuad(std::vector<float>& vertices, int x, int y, int width, int height) {
    // Two triangles that share the corners (0, 0) and (1, 1).
    for (const auto& [u, v] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        // Maps pixels to clip space: x = 0 becomes -1, 360 becomes 0 and 720 becomes 1.
        vertices.insert(vertices.end(), {static_cast<float>(x + u * width) * 2 / kWidth - 1,
                                         static_cast<float>(y + v * height) * 2 / kHeight - 1, static_cast<float>(u),
                                         static_cast<float>(v)});
    }
}

void DrawFrame(std::vector<float>& vertices, int frame) {
    // Clearing keeps the capacity, so later frames need no new allocation.
    vertices.clear();
    // The layers go first, as blending depends on the order and the sprites belong on top.
    for (int i = 0; i < kLayers; ++i) AddQuad(vertices, 0, 0, kWidth, kHeight);
    for (int i = 0; i < kSprites; ++i) {
        // The factors scatter the sprites, and the remainders keep them whole on the screen. In
        // frame 0 sprite 6 is at x = 822 % 688 = 134; it moves right by one pixel a frame and
        // wraps around.
        AddQuad(vertices, (i * 137 + frame) % (kWidth - kSpriteSize), i * 251 % (kHeight - kSpriteSize), kSpriteSize,
                kSpriteSize);
    }
    glClear(GL_COLOR_BUFFER_BIT);
    // All 503 quads are uploaded anew each frame: 3,018 vertices of four floats, drawn by a single
    // call.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 4));
}

}  // namespace

// With "first-frame" it ends at its first frame, for timing from outside.
int main(int count, char** arguments) {
    // Removes the library's own flags from the arguments, so that "first-frame" can be looked for
    // at index 1.
    benchmark::Initialize(&count, arguments);
    // The hint must precede SDL_Init, which picks the video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Init(SDL_INIT_VIDEO);
    // These attributes take effect only if set before the window and its context are created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (!SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL))) return 1;

    UseShaders();
    UseTexture();
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    // The pointer refers to the buffer bound at this moment, so the binding has to come first;
    // nullptr is then an offset of 0 into it.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<float> vertices;
    // Drawn in either mode, which keeps the costs of a first frame out of the measured ones.
    DrawFrame(vertices, 0);
    glFinish();
    if (count > 1 && std::string_view(arguments[1]) == "first-frame") return 0;

    // The counter lives in the lambda and carries on over the repetitions, so the sprites keep
    // moving.
    qv::bench::EachFrame(benchmark::RegisterBenchmark("drawing", [&, frame = 0](benchmark::State& state) mutable {
        qv::bench::TimeFrame(state, [&] { DrawFrame(vertices, ++frame); });
    }));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
