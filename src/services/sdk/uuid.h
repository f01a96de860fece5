#pragma once

#include <string>

namespace qv::QZ::UUID {

// A new text in the layout of a version-1 UUID.
std::string M_Create_UUID();

// The machine's own identifier; empty where it has none.
std::string GetDeviceId();

}  // namespace qv::QZ::UUID
