/*
 * Tries the names in order, passing over unset and empty variables alike, and returns an empty
 * string when none has a value.
 */
#include "platform/environment.h"

#include <cstdlib>

namespace qv {

std::string FirstVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace qv
