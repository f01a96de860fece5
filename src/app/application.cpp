/*
 * Puts the game together on the installed device and then runs it frame by frame. The constructor
 * sets up the engine, safe area, shared state, content and presenter before it loads the first
 * scene, since that scene may use all of them. After that, Step serves the device and the engine,
 * while Draw goes through a renderer made on first use.
 */
#include "app/application.h"

#include <fmt/format.h>

#include "content/content.h"
#include "content/host/host_presenter.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "game/flow/game_manager.h"
#include "platform/device.h"
#include "platform/startup_error.h"
#include "services/games/achievement_manager.h"
#include "services/games/gpgs_ids.h"

namespace qv {
namespace {

// Assigning whole new values also clears the two callbacks, so they are set again afterwards. Each
// looks up its manager only when it is called.
void ResetSharedState() {
    UserData = {};
    Globals = {};
    Globals.IsInTutorial = [] { return GameManager::GetInstance().CurrentSceneTag() == GameSceneTag::Tutorial; };
    Globals.UnlockMillionCoins = [] { AchievementManager::GetInstance().ApplyAchievement(GPGSIds::achievement_16); };
}

void LoadFirstScene() {
    const Settings::Debug& debug = Device().settings.debug;
    // The start screen counts only while debug is enabled; otherwise its name is not even checked.
    if (!debug.enabled || debug.startScreen.empty()) return Scenes::Load(Index(GameSceneTag::Splash));
    if (!Scenes::Exists(debug.startScreen)) {
        throw StartupError(fmt::format("debug.start_screen: there is no screen \"{}\"", debug.startScreen));
    }
    // The managers that the skipped start-up scene and intro would have made.
    ResourceManager::GetInstance();
    GameManager::GetInstance();
    Scenes::Load(debug.startScreen);
}

}  // namespace

Application::Application(const Options& options)
    : _engine({.screenSize = Device().screen.Size(), .seed = options.seed}) {
    const PixelRect safe = Device().screen.SafeArea();
    Screen::SetSafeArea({Vec2(safe.x, safe.y), Vec2(safe.x + safe.width, safe.y + safe.height)});
    ResetSharedState();
    RegisterContent();
    _presenter = std::make_unique<HostPresenter>();
    LoadFirstScene();
}

// Defined here, where Presenter and Renderer are complete types, as unique_ptr needs to delete
// them.
Application::~Application() = default;

void Application::Step(float seconds, std::span<const InputEvent> events) {
    Device().Poll();
    _engine.Step(seconds, events);
}

void Application::Draw(const PixelRect& viewport) {
    // Waits for the first Draw, because a GL context need not be current before then. Until then
    // DrawCalls gives 0.
    if (!_renderer) _renderer = std::make_unique<Renderer>();
    _renderer->Draw(viewport);
}

int Application::DrawCalls() const {
    return _renderer ? _renderer->DrawCalls() : 0;
}

}  // namespace qv
