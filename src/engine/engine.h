#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/core/math.h"
#include "platform/input_event.h"

namespace qv {

class PointerRouter;
class World;

// Owns the world and runs its frames. There is one at a time, and each starts from nothing.
class Engine {
public:
    struct Options {
        glm::ivec2 screenSize{720, 1280};
        std::uint64_t seed = 0;
        // The resource store; empty stands for "assets" beside the executable.
        std::filesystem::path assetFolder;
    };

    Engine();
    explicit Engine(const Options& options);
    ~Engine();

    void Step(float seconds, std::span<const InputEvent> events = {});

private:
    void TellApplicationPauses(std::span<const InputEvent> events);

    std::unique_ptr<World> _world;
    std::unique_ptr<PointerRouter> _pointer;
};

}  // namespace qv
