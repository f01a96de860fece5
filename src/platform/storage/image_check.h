#pragma once

#include <string_view>

namespace qv {

// Whether the bytes begin as a PNG or WebP image of a size that is safe to decode.
bool LooksLikeSafeImage(std::string_view bytes);

// Whether the bytes are such an image, whole.
bool DecodesAsImage(std::string_view bytes);

}  // namespace qv
