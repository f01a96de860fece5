#pragma once

#include <optional>
#include <stop_token>
#include <string_view>

#include "engine/assets/bitmap.h"

namespace qv {

struct DecodedPicture {
    Bitmap bitmap;         // empty where the bytes were refused
    std::string_view why;  // of the refusal
};

// Decodes a whole PNG or WebP file, as the format its header claims and by that format's own library, never as
// another, and fails when the picture is not of the size claimed. It may be shrunk to a size nowhere larger than its
// own as it is decoded, so that it is never held whole where its format allows. Touches nothing but its own, so that it
// may run on any thread; stops early, with nothing, once asked to.
DecodedPicture DecodePicture(std::string_view bytes, std::optional<glm::ivec2> shrunk = std::nullopt,
                             const std::stop_token& stop = {});

}  // namespace qv
