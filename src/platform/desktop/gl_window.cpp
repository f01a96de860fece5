#include "platform/desktop/gl_window.h"

#include "platform/desktop/letterbox.h"
#include "platform/environment.h"
#include "platform/process.h"
#include "platform/startup_error.h"

#include <SDL.h>
#include <fmt/format.h>

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded: once it is gone, the leak check takes all that its globals held for leaks.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL never shuts D-Bus down, as other libraries may share it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

// Watching thread-local lookups, the leak check takes a driver's block that the checked allocator placed just past a
// page's start for one of an old C library's own, reads its bounds from before it, and crashes at exit. Left alone, the
// block is scanned as any other allocation.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace qv {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
SdlSubsystem StartVideo(GlWindow::Kind kind) {
    if (kind == GlWindow::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, FirstVariable({"WAYLAND_DISPLAY"}).empty() ? "x11" : "x11,wayland");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    }
    return SdlSubsystem(SDL_INIT_VIDEO);
}

glm::ivec2 FitDesktop(glm::ivec2 size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    return FitInside(size, glm::min(size, glm::ivec2(glm::vec2(desktop.w, desktop.h) * kShareOfDesktop)));
}

SDL_Window* OpenWindow(GlWindow::Kind kind, glm::ivec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (kind == GlWindow::Kind::Desktop) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        size = FitDesktop(size);
    }
    const std::string title(kProductName);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
}

}  // namespace

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : _flags(flags), _isRunning(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (_isRunning) SDL_QuitSubSystem(_flags);
}

GlWindow::GlWindow(Kind kind, glm::ivec2 size)
    : _video(StartVideo(kind)), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    if (!_video.IsRunning()) throw StartupError(fmt::format("no display to open a window on ({})", SDL_GetError()));
    _window.reset(OpenWindow(kind, size));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) throw StartupError(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
}

}  // namespace qv
