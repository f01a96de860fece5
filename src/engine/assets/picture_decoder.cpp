#include "engine/assets/picture_decoder.h"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "engine/assets/picture_shrinker.h"
#include "platform/storage/image_check.h"

namespace qv {

// Takes the bytes a piece at a time and fills the picture's rows, or hands them to the shrinker.
class PictureDecoder::Format {
public:
    virtual ~Format() = default;
    // False where the bytes are no picture of the size claimed.
    virtual bool Read(std::string_view piece) = 0;

    // The picture's rows are made as they are decoded, so that the memory of a large one is taken a piece at a time.
    void Begin(PictureSize size) {
        bitmap.size = {static_cast<int>(size.width), static_cast<int>(size.height)};
        if (shrunk && *shrunk != bitmap.size && glm::all(glm::lessThanEqual(*shrunk, bitmap.size)) &&
            glm::all(glm::greaterThan(*shrunk, glm::ivec2(0))))
            shrinker.emplace(bitmap.size, *shrunk);
        if (!shrinker || isInterlaced) bitmap.texels.reserve(size.Texels());
    }
    Texel* RowsUpTo(int count) {
        const auto texels = static_cast<std::size_t>(count) * bitmap.size.x;
        if (bitmap.texels.size() < texels) bitmap.texels.resize(texels);
        return bitmap.texels.data();
    }
    // The rows of a picture that is not interlaced come once each, from the top.
    void Put(const Texel* row) {
        if (shrinker) return shrinker->Add(row);
        const int count = static_cast<int>(bitmap.texels.size()) / std::max(bitmap.size.x, 1);
        std::memcpy(RowsUpTo(count + 1) + count * bitmap.size.x, row, bitmap.size.x * sizeof(Texel));
    }
    bool HasAllRows() const {
        if (shrinker && !isInterlaced) return shrinker->RowsAdded() == bitmap.size.y;
        return bitmap.size.x > 0 && bitmap.texels.size() == static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y;
    }
    // An interlaced picture is whole only after its last pass; then it is shrunk from its rows.
    std::size_t ShrinkRows(std::size_t work) {
        std::size_t done = 0;
        for (; shrinker && !shrinker->IsWhole() && done < work; done += bitmap.size.x)
            shrinker->Add(&bitmap.At(0, shrinker->RowsAdded()));
        if (shrinker && shrinker->IsWhole()) bitmap.texels = {};
        return done;
    }
    bool IsDone() const { return isWhole && (shrinker ? shrinker->IsWhole() : HasAllRows()); }
    Bitmap Take() { return shrinker ? shrinker->Take() : std::move(bitmap); }

    std::optional<glm::ivec2> shrunk;
    std::optional<PictureShrinker> shrinker;
    Bitmap bitmap;
    int rows = 0;
    bool isInterlaced = false;
    bool isWhole = false;
};

namespace {

// The largest piece, for data that packs as loosely as a photograph's.
constexpr std::size_t kPieceBytes = 4 << 10;
// Deflate packs up to 1032 bytes in one, and a byte holds eight texels of a picture of one bit a texel.
constexpr std::size_t kMostTexelsPerByte = 1032 * 8;
constexpr std::size_t kSmallestPiece = 16;
// Text and colour chunks that a picture may carry; more is no picture of a publisher's.
constexpr png_alloc_size_t kLargestChunkBytes = 1 << 20;
constexpr png_uint_32 kMostAncillaryChunks = 256;

class PngFormat : public PictureDecoder::Format {
public:
    PngFormat(PictureSize claimed, std::optional<glm::ivec2> shrunkSize) : _claimed(claimed) {
        shrunk = shrunkSize;
        _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, Stop, Ignore);
        _info = _png ? png_create_info_struct(_png) : nullptr;
        if (!_info) return;
        png_set_user_limits(_png, kLargestPicture.width, kLargestPicture.height);
        png_set_chunk_cache_max(_png, kMostAncillaryChunks);
        png_set_chunk_malloc_max(_png, kLargestChunkBytes);
        png_set_progressive_read_fn(_png, this, OnInfo, OnRow, OnEnd);
    }
    ~PngFormat() override { png_destroy_read_struct(&_png, _info ? &_info : nullptr, nullptr); }

    bool Read(std::string_view piece) override {
        if (!_info || setjmp(png_jmpbuf(_png)) != 0) return false;
        png_process_data(_png, _info, reinterpret_cast<png_bytep>(const_cast<char*>(piece.data())), piece.size());
        return true;
    }

private:
    [[noreturn]] static void Stop(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void Ignore(png_structp, png_const_charp) {}
    static PngFormat& Of(png_structp png) { return *static_cast<PngFormat*>(png_get_progressive_ptr(png)); }

    // Every kind and depth becomes eight-bit red, green, blue and alpha.
    static void OnInfo(png_structp png, png_infop info) {
        PngFormat& self = Of(png);
        const PictureSize size{png_get_image_width(png, info), png_get_image_height(png, info)};
        if (size.width != self._claimed.width || size.height != self._claimed.height) png_error(png, "size");
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        self._lastPass = png_set_interlace_handling(png) - 1;
        self.isInterlaced = self._lastPass > 0;
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != size.width * sizeof(Texel)) png_error(png, "layout");
        self.Begin(size);
    }

    static void OnRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
        PngFormat& self = Of(png);
        const int height = self.bitmap.size.y;
        if (height == 0 || number >= static_cast<png_uint_32>(height) || !row) return;
        if (self.isInterlaced) {
            // The passes of an interlaced picture each fill rows all over it.
            png_progressive_combine_row(
                png, reinterpret_cast<png_bytep>(&self.RowsUpTo(height)[number * self.bitmap.size.x]), row);
        } else {
            self.Put(reinterpret_cast<const Texel*>(row));
        }
        ++self.rows;
        if (pass == self._lastPass && number + 1 == static_cast<png_uint_32>(self.bitmap.size.y)) self.isWhole = true;
    }

    static void OnEnd(png_structp png, png_infop) {
        PngFormat& self = Of(png);
        self.isWhole = self.HasAllRows();
    }

    PictureSize _claimed;
    png_structp _png = nullptr;
    png_infop _info = nullptr;
    int _lastPass = 0;
};

class WebpFormat : public PictureDecoder::Format {
public:
    WebpFormat(PictureSize claimed, std::optional<glm::ivec2> shrunkSize)
        : _decoder(WebPINewRGB(MODE_RGBA, nullptr, 0, 0)) {
        shrunk = shrunkSize;
        Begin(claimed);
    }
    ~WebpFormat() override {
        if (_decoder) WebPIDelete(_decoder);
    }

    bool Read(std::string_view piece) override {
        if (!_decoder) return false;
        const VP8StatusCode status =
            WebPIAppend(_decoder, reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size());
        if (status != VP8_STATUS_OK && status != VP8_STATUS_SUSPENDED) return false;
        int decoded = 0;
        int width = 0;
        int height = 0;
        int stride = 0;
        const std::uint8_t* output = WebPIDecGetRGB(_decoder, &decoded, &width, &height, &stride);
        if (!output) return status == VP8_STATUS_SUSPENDED;
        if (width != bitmap.size.x || height != bitmap.size.y) return false;
        for (; rows < decoded; ++rows) Put(reinterpret_cast<const Texel*>(output + rows * stride));
        isWhole = status == VP8_STATUS_OK && HasAllRows();
        return status == VP8_STATUS_SUSPENDED || isWhole;
    }

private:
    WebPIDecoder* _decoder;
};

std::unique_ptr<PictureDecoder::Format> FormatOf(std::string_view bytes, std::optional<glm::ivec2> shrunk) {
    const auto claimed = ClaimedSize(bytes);
    if (!claimed || !claimed->FitsWithin(kLargestPicture) || claimed->Texels() == 0) return nullptr;
    if (IsPng(bytes)) return std::make_unique<PngFormat>(*claimed, shrunk);
    return std::make_unique<WebpFormat>(*claimed, shrunk);
}

}  // namespace

PictureDecoder::PictureDecoder(std::string bytes, std::optional<glm::ivec2> shrunk)
    : _bytes(std::move(bytes)), _format(FormatOf(_bytes, shrunk)) {}

PictureDecoder::~PictureDecoder() = default;

bool PictureDecoder::Step(std::size_t work) {
    std::size_t done = 0;
    while (_format && !_format->isWhole && done < work) {
        // No more than what is left of the work inflates from, so that a small file that claims a large picture takes
        // as many steps as a large file.
        const std::size_t pieceBytes = std::clamp((work - done) / kMostTexelsPerByte, kSmallestPiece, kPieceBytes);
        const std::string_view piece = std::string_view(_bytes).substr(_read, pieceBytes);
        const int rowsBefore = _format->rows;
        if (piece.empty() || !_format->Read(piece)) _format.reset();
        if (!_format) break;
        _read += piece.size();
        done += piece.size() + static_cast<std::size_t>(_format->rows - rowsBefore) * _format->bitmap.size.x;
    }
    if (_format && _format->isWhole && done < work) _format->ShrinkRows(work - done);
    return _format && !_format->IsDone();
}

bool PictureDecoder::IsWhole() const {
    return _format && _format->IsDone();
}

Bitmap PictureDecoder::Take() {
    if (!IsWhole()) return {};
    Bitmap bitmap = _format->Take();
    _format.reset();
    return bitmap;
}

}  // namespace qv
