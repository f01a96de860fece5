#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/bitmap.h"

namespace qv {

// Decodes a PNG or WebP picture a piece at a time, as the format its header claims and by that format's own library,
// never as another. It stops at the size the header claims, so that data which would inflate far beyond it is never
// inflated, and fails when the picture is not of that size.
class PictureDecoder {
public:
    // A picture may be shrunk to a size nowhere larger than its own as it is decoded, so that it is never held whole.
    explicit PictureDecoder(std::string bytes, std::optional<glm::ivec2> shrunk = std::nullopt);
    ~PictureDecoder();

    // Goes on for about this many texels' work, counting the bytes read as texels too. False once whole or failed.
    bool Step(std::size_t work);
    bool IsWhole() const;
    // The whole picture, shrunk where asked; empty where the bytes did not decode to the size they claim.
    Bitmap Take();

    class Format;

private:
    std::string _bytes;
    std::size_t _read = 0;
    std::unique_ptr<Format> _format;
};

}  // namespace qv
