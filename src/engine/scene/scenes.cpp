/*
 * Keeps the registered scenes and at most one pending request to load one. Load only records the
 * request; FinishLoading carries it out, replacing the world's scene and then calling onLoaded.
 * All of this state sits in one static library, which Reset empties.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/scene/world.h"
#include "platform/log.h"

namespace qv {
namespace {

struct Scene {
    std::string name;
    Object::Builder build;
};

struct Request {
    int index = 0;
    Action onLoaded;
};

struct Library {
    std::map<int, Scene> scenes;
    std::optional<Request> request;
    int currentIndex = -1;
    std::string currentName;
} library;

std::optional<int> IndexOf(std::string_view name) {
    // The map is ordered by index, so of several scenes with one name the lowest index wins.
    for (const auto& [index, scene] : library.scenes) {
        if (scene.name == name) return index;
    }
    return std::nullopt;
}

void Ask(Request request) {
    // An unknown index is only logged, and an earlier valid request stays in place.
    if (!library.scenes.contains(request.index)) return LogError("missing scene: {}", request.index);
    library.request = std::move(request);
}

}  // namespace

void Scenes::Register(int index, std::string name, Object::Builder build) {
    library.scenes[index] = {std::move(name), std::move(build)};
}

bool Scenes::Exists(std::string_view name) {
    return IndexOf(name).has_value();
}

void Scenes::Load(int index) {
    Ask({index});
}

void Scenes::Load(std::string_view name) {
    if (const auto index = IndexOf(name)) return Load(*index);
    LogError("missing scene: {}", name);
}

void Scenes::Load(int index, Owner owner, Action onLoaded) {
    Ask({index, Owned(owner, std::move(onLoaded))});
}

int Scenes::CurrentIndex() {
    return library.currentIndex;
}

const std::string& Scenes::CurrentName() {
    return library.currentName;
}

void Scenes::FinishLoading() {
    // The request is taken out first, so a load asked for while this one runs is kept for the next
    // call.
    const auto request = std::exchange(library.request, std::nullopt);
    if (!request) return;
    const Scene& scene = library.scenes.at(request->index);
    // Index and name change before the old scene is torn down, so its OnDestroy calls already see
    // the new ones.
    library.currentIndex = request->index;
    library.currentName = scene.name;
    World::Current().ReplaceScene(scene.build);
    if (request->onLoaded) request->onLoaded();
}

void Scenes::Reset() {
    library = {};
}

}  // namespace qv
