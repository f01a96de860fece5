/*
 * Builds the one shader program for textured quads and makes it current with the screen size.
 * Construction compiles both stages, links them and looks up the uniform, or throws if the link
 * fails. `Use` must run before drawing with the program.
 */
#include "engine/render/sprite_program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>

#include "engine/render/atlas.h"
#include "platform/startup_error.h"

namespace qv {
namespace {

// Maps pixels to clip space, with zero at the left and bottom: on a screen 1920 wide, x 480
// becomes -0.5.
constexpr std::string_view kVertexSource = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inTexel;
layout(location = 2) in vec2 inSharpness;
layout(location = 3) in vec4 inColor;
out vec2 texel;
out vec2 sharpness;
out vec4 color;
void main() {
    gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
    texel = inTexel;
    sharpness = inSharpness;
    color = inColor;
})";

// Texels are flat, and blend only in the one pixel that a seam between them crosses: crisp, yet steady in motion.
constexpr std::string_view kFragmentSource = R"(
uniform lowp sampler2D atlas;
in vec2 texel;
in vec2 sharpness;
in vec4 color;
out vec4 pixel;
void main() {
    vec2 seam = roundEven(texel);
    pixel = color * texture(atlas, (seam + clamp((texel - seam) * sharpness, -0.5, 0.5)) * (1.0 / kAtlasSize));
})";

void Attach(GLuint program, GLenum stage, std::string_view body) {
    // GLSL wants the version directive first, so the shared prelude goes before the body. It also
    // gives both stages the atlas size as a constant.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\nconst vec2 kAtlasSize = vec2({}, {});{}", Atlas::kSize.x,
                    Atlas::kSize.y, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    // A compile error isn't checked here; it makes the link fail, and the constructor reports
    // that.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This merely marks the shader for deletion; it lives on while attached to the program.
    glDeleteShader(shader);
}

}  // namespace

SpriteProgram::SpriteProgram() : _program(glCreateProgram()) {
    Attach(_program, GL_VERTEX_SHADER, kVertexSource);
    // At sharpness 4, texel 10.3 is 0.3 past seam 10; 1.2 is clamped to 0.5, so it samples the
    // texel's centre at 10.5. Texel 10.05 samples 10.2 and blends.
    Attach(_program, GL_FRAGMENT_SHADER, kFragmentSource);
    glLinkProgram(_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(_program, reason.size(), nullptr, reason.data());
        throw StartupError(fmt::format("the graphics driver refused the game's shader ({})", reason.data()));
    }
    // Locations are known only after a successful link. The `atlas` sampler isn't set here and
    // starts at texture unit 0.
    _screenSize = glGetUniformLocation(_program, "screenSize");
}

SpriteProgram::~SpriteProgram() {
    glDeleteProgram(_program);
}

void SpriteProgram::Use(Vec2 screenSize) const {
    glUseProgram(_program);
    // `glUniform2f` writes to the current program, so `glUseProgram` has to come first.
    glUniform2f(_screenSize, screenSize.x, screenSize.y);
}

}  // namespace qv
