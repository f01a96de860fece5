/*
 * Finds or creates the scene object that hosts a singleton, keyed by the readable name of its
 * type.
 */
#include "foundation/core/singleton_base.h"

#include <cxxabi.h>

#include <cstdlib>

namespace qv {
namespace {

std::string NameOf(const std::type_info& type) {
    constexpr std::string_view kProjectNamespace = "qv::";
    // The demangled text is allocated with malloc, hence std::free as deleter; a null result falls
    // back to the raw type name.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    return name.starts_with(kProjectNamespace) ? name.substr(kProjectNamespace.size()) : name;
}

}  // namespace

Object& detail::SingletonHome(const std::type_info& type) {
    const std::string name = NameOf(type);
    Object* found = FindObject(name);
    return found ? *found : Object::Create(name);
}

}  // namespace qv
