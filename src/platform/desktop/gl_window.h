#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

struct SDL_Window;

namespace qv {

// Keeps one of SDL's subsystems running while it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool IsRunning() const { return _isRunning; }

private:
    std::uint32_t _flags;
    bool _isRunning;
};

// An SDL window whose OpenGL ES 3 context is current. Throws StartupError when there is no display or no GL.
class GlWindow {
public:
    enum class Kind {
        Desktop,    // resizable, and no larger than the desktop has room for
        Offscreen,  // of exactly the size asked for; needs no display
    };

    GlWindow(Kind kind, glm::ivec2 size);

    SDL_Window* Handle() const { return _window.get(); }

private:
    SdlSubsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace qv
