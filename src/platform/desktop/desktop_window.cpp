/*
 * Shows the game's screen in a resizable window and paces its frames. A frame goes from
 * BeginFrame, which clears the window and answers the viewport, through the caller's drawing to
 * Present; FramePeriod tells the caller how long it should last at least. The window's size is
 * asked of SDL each time it is needed, so no copy of it can go stale after a resize.
 */
#include "platform/desktop/desktop_window.h"

#include "platform/log.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

namespace qv {
namespace {

constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr int kIconSize = 128;
constexpr int kUsualRefreshRate = 60;
constexpr int kMinimisedFrameRate = 20;

// Some drivers accept vsync and then never wait for it. A little under the period leaves a true vsync in charge.
constexpr double kVsyncShareOfPeriod = 0.9;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

}  // namespace

// The swap interval applies to the current GL context, so _window has to be made before _hasVsync
// is set.
DesktopWindow::DesktopWindow(glm::ivec2 screenSize)
    : _screenSize(screenSize), _window(GlWindow::Kind::Desktop, screenSize), _hasVsync(SDL_GL_SetSwapInterval(1) == 0) {
    SDL_SetWindowMinimumSize(_window.Handle(), kSmallestWindow.x, kSmallestWindow.y);
}

void DesktopWindow::KeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// Enlarged here, since a window manager would blur the pixels.
void DesktopWindow::SetIcon(const std::filesystem::path& png) {
    const Surface art(IMG_Load(png.c_str()), SDL_FreeSurface);
    const Surface icon(SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    if (!art || !icon) return LogWarning("no window icon: {}", SDL_GetError());
    // Copies alpha as it is; blending onto the empty icon would darken half-transparent edges.
    SDL_SetSurfaceBlendMode(art.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(art.get(), nullptr, icon.get(), nullptr);
    SDL_SetWindowIcon(_window.Handle(), icon.get());
}

bool DesktopWindow::IsMinimised() const {
    return (SDL_GetWindowFlags(_window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Letterbox DesktopWindow::CurrentLetterbox() const {
    glm::ivec2 points{};
    glm::ivec2 pixels{};
    SDL_GetWindowSize(_window.Handle(), &points.x, &points.y);
    // Points and pixels differ on high-density displays: the mouse is reported in points, while
    // the viewport is in pixels.
    SDL_GL_GetDrawableSize(_window.Handle(), &pixels.x, &pixels.y);
    return {_screenSize, points, pixels};
}

PixelRect DesktopWindow::BeginFrame() {
    // glClear obeys the scissor, which could leave old pixels in the bars.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return CurrentLetterbox().Viewport();
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(_window.Handle());
}

std::chrono::duration<double> DesktopWindow::FramePeriod() const {
    if (IsMinimised()) return std::chrono::duration<double>(1.0 / kMinimisedFrameRate);
    // Stays zero if SDL can't answer, which leads to the usual 60 Hz below.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.Handle()), &mode);
    const int refreshRate = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
    // At 60 Hz this is 0.9 / 60 = 15 ms with vsync and 16.7 ms without.
    return std::chrono::duration<double>((_hasVsync ? kVsyncShareOfPeriod : 1.0) / refreshRate);
}

}  // namespace qv
