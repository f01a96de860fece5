#pragma once

#include <memory>
#include <string>

#include "engine/assets/bitmap.h"

namespace qv {

// Decodes a PNG or WebP picture a piece at a time, as the format its header claims and by that format's own library,
// never as another. It stops at the size the header claims, so that data which would inflate far beyond it is never
// inflated, and fails when the picture is not of that size.
class PictureDecoder {
public:
    explicit PictureDecoder(std::string bytes);
    ~PictureDecoder();

    // Goes on for about this many texels' work, counting the bytes read as texels too. False once whole or failed.
    bool Step(std::size_t work);
    bool IsWhole() const;
    // The whole picture; empty where the bytes did not decode to the size they claim.
    Bitmap Take();

    class Format;

private:
    std::string _bytes;
    std::size_t _read = 0;
    std::unique_ptr<Format> _format;
};

}  // namespace qv
