/*
 * Holds the pointer to the installed device, which scopes swap in and put back.
 */
#include "platform/device.h"

#include "platform/advert_service.h"
#include "platform/games_service.h"
#include "platform/http.h"
#include "platform/log.h"

#include <utility>

namespace qv {
namespace {

const DeviceParts* installed = nullptr;

}  // namespace

void DeviceParts::Poll() const {
    http.Poll();
    games.Poll();
    adverts.Poll();
}

const DeviceParts& Device() {
    if (!installed) Fatal("no device is installed");
    return *installed;
}

// Points at the scope's own copy of the parts. Nested scopes must end in reverse order, or the
// pointer is left on a copy that is gone.
DeviceScope::DeviceScope(const DeviceParts& parts) : _parts(parts), _previous(std::exchange(installed, &_parts)) {}

DeviceScope::~DeviceScope() {
    installed = _previous;
}

}  // namespace qv
