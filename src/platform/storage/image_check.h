#pragma once

#include <string_view>

namespace qv {

// Whether the bytes are a whole PNG or WebP image of a size that is safe to decode.
bool DecodesAsImage(std::string_view bytes);

}  // namespace qv
