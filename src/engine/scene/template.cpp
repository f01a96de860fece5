/*
 * Stores builders by path in the current world and hands them out as named templates. A loaded
 * template has its own copy of the builder, so registering the path again does not change it.
 */
#include "engine/scene/template.h"

#include "engine/scene/world.h"
#include "platform/log.h"

namespace qv {

void RegisterTemplate(std::string_view path, Object::Builder build) {
    World::Current().Templates[std::string(path)] = std::move(build);
}

Template LoadTemplate(std::string_view path) {
    // "ui/Panel" gives "Panel". Without a slash, rfind returns npos, which plus 1 wraps to 0 and
    // keeps the whole path.
    Template loaded{std::string(path.substr(path.rfind('/') + 1))};
    const auto& templates = World::Current().Templates;
    if (const auto found = templates.find(path); found != templates.end()) {
        loaded.build = found->second;
    } else {
        LogError("missing template: {}", path);
    }
    return loaded;
}

std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& [path, build] : World::Current().Templates) paths.push_back(path);
    return paths;
}

}  // namespace qv
