#pragma once

#include <memory>

#include "engine/engine.h"
#include "platform/screen.h"

namespace qv {

class Presenter;
class Renderer;

// The whole game, put together on the installed device. It starts from the device's saved data and nothing else.
class Application {
public:
    struct Options {
        std::uint64_t seed = 0;
    };

    // Throws StartupError when the settings name a start screen that does not exist.
    explicit Application(const Options& options);
    ~Application();

    void Step(float seconds, std::span<const InputEvent> events = {});

    // A GL context must be current from the first call on, for as long as the application lives.
    void Draw(const PixelRect& viewport);
    int DrawCalls() const;

private:
    Engine _engine;
    std::unique_ptr<Presenter> _presenter;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace qv
