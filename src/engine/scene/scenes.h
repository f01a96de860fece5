#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace qv {

// Scenes by build index and by name. A scene is a function that builds its objects under the root it is given.
class Scenes {
public:
    static void Register(int index, std::string name, Object::Builder build);
    static bool Exists(std::string_view name);

    // The scene is replaced at the start of the next frame; of several requests the last one holds. `onLoaded` runs
    // when the new scene's active objects are created, and before they start.
    static void Load(int index);
    static void Load(std::string_view name);
    static void Load(int index, Owner owner, Action onLoaded);

    // -1 and empty before the first load.
    static int CurrentIndex();
    static const std::string& CurrentName();

    // The engine's side.
    static void FinishLoading();
    static void Reset();
};

}  // namespace qv
