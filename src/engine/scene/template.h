#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace qv {

// A recipe for an object tree. An empty one stands for a missing resource and makes a bare object.
struct Template {
    std::string name;
    Object::Builder build;

    explicit operator bool() const { return static_cast<bool>(build); }

    Object& Instantiate(Object* parent = nullptr) const { return Object::Create(name, parent, build); }

    // The T of a new copy; one is added when the recipe has none.
    template <class T>
    T& Instantiate(Object* parent = nullptr) const {
        return Instantiate(parent).GetOrAdd<T>();
    }
};

// The template takes its name from the last segment of the path.
void RegisterTemplate(std::string_view path, Object::Builder build);

// An unknown path is reported, and gives an empty template.
Template LoadTemplate(std::string_view path);

std::vector<std::string> TemplatePaths();

}  // namespace qv
