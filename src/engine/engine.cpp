/*
 * Resets the shared state for a new run, steps its frames and clears up at the end. Step moves the
 * clock and the input first because the later stages read them, and leaves the late streams and
 * the freeing of objects to the end.
 */
#include "engine/engine.h"

#include "engine/assets/assets.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/reactive/timers.h"
#include "engine/reactive/worker.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/widgets/pointer_router.h"

namespace qv {

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(const Options& options) {
    Time::Reset();
    InputQueue::Reset();
    Screen::Resize(options.screenSize);
    OpenAssetStore(options.assetFolder);
    Renderer::TextureLimit = 0;
    Random() = Rng(options.seed);
    // Takes the first draw of the play generator, so one seed fixes both sequences.
    CosmeticRandom() = Rng(Random().Next());
    _world = std::make_unique<World>();
    _pointer = std::make_unique<PointerRouter>();
}

Engine::~Engine() {
    StopWorker();
    _world.reset();
    Scenes::Reset();
    ClearFrameStreams();
    ClearTimers();
    ClearTweens();
}

void Engine::Step(float seconds, std::span<const InputEvent> events) {
    Time::Advance(seconds);
    InputQueue::BeginFrame(events);
    DeliverWork();
    Scenes::FinishLoading();
    _world->StartComponents();
    _pointer->Step();
    TellApplicationPauses(events);

    _world->StartComponents();
    RunFrameStreams(FramePhase::Objects);
    RunFrameStreams(FramePhase::Global);
    RunTimers();
    RunTweens();
    // Delta() uses the scale fixed at the start of the frame, so Scale() is tested too: a pause
    // set by a timer holds physics back at once.
    if (Time::Delta() > 0 && Time::Scale() > 0) {
        // Bodies move first, so that contacts are found where they end up.
        RigidBody::StepAll();
        Contacts::Deliver();
    }

    // What this frame has brought to life is set up before it is drawn.
    _world->StartComponents();
    RunFrameStreams(FramePhase::Late);
    // Contacts::Deliver reads colliders through raw pointers after listeners have run, so nothing
    // may be freed earlier in the frame.
    _world->FreeDestroyed();
}

void Engine::TellApplicationPauses(std::span<const InputEvent> events) {
    // Read from the host's list rather than the input queue, so a pause never waits behind a
    // press.
    for (const InputEvent& event : events) {
        const bool isPaused = event.kind == InputEvent::Kind::Background;
        if (isPaused || event.kind == InputEvent::Kind::Foreground) _world->TellApplicationPause(isPaused);
    }
}

}  // namespace qv
