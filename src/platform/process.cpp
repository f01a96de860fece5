#include "platform/process.h"

#include "version.h"

namespace qv {

std::string_view ProductVersion() {
    return kBuildVersion;
}

}  // namespace qv
