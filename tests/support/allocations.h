#pragma once

#include <cstddef>

namespace qv {

// How often this thread has called operator new.
std::size_t AllocationCount();

}  // namespace qv
