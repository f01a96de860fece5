#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/assets/bitmap.h"

namespace qv {

struct DecodedPicture {
    Bitmap bitmap;    // empty where the bytes were refused
    std::string why;  // of the refusal
};

// Decodes a whole PNG or WebP file, as the format its header claims and by that format's own library, never as
// another, and fails when the picture is not of the size claimed. It may be shrunk to a size nowhere larger than its
// own as it is decoded, so that it is never held whole where its format allows. Touches nothing but its own, so that it
// may run on any thread; stops early, with nothing, once asked to.
DecodedPicture DecodePicture(std::string_view bytes, std::optional<glm::ivec2> shrunk = std::nullopt,
                             const std::stop_token& stop = {});

// What a file's first bytes (all of a short one) and its size say of it: the size to shrink its picture to, or why it
// is refused.
struct PictureJudgement {
    std::optional<glm::ivec2> shrunk;
    std::string why;  // empty where the picture is to be decoded
};
using PictureJudge = std::function<PictureJudgement(std::string_view head, std::uint64_t bytes)>;

// The same of a file, read on the way: a PNG a piece at a time, so that not even its bytes are held whole. A file that
// is no regular file is never waited on.
DecodedPicture DecodePictureFile(const std::filesystem::path& file, const PictureJudge& judge,
                                 const std::stop_token& stop = {});

}  // namespace qv
