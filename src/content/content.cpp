#include "content/content.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "foundation/data/tags.h"

namespace qv {
namespace {

void RegisterScene(GameSceneTag tag, std::string name, Object::Builder build) {
    Scenes::Register(Index(tag), std::move(name), std::move(build));
}

void RegisterScenes() {
    using enum GameSceneTag;
    RegisterScene(Splash, "Splash", {});
}

void RegisterTemplates() {
    RegisterTemplate("Prefab/Object/AudioSource", [](Object& root) { root.Add<AudioSource>().StartVolume = 0.5f; });
}

}  // namespace

void RegisterContent() {
    RegisterScenes();
    RegisterTemplates();
}

}  // namespace qv
