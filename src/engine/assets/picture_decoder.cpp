#include "engine/assets/picture_decoder.h"

#include <png.h>
#include <webp/decode.h>

#include <csetjmp>
#include <cstring>

#include "platform/storage/image_check.h"

namespace qv {

// Takes the bytes a piece at a time and fills the picture's rows.
class PictureDecoder::Format {
public:
    virtual ~Format() = default;
    // False where the bytes are no picture of the size claimed.
    virtual bool Read(std::string_view piece) = 0;

    Bitmap bitmap;
    int rows = 0;
    bool isWhole = false;
};

namespace {

// A piece small enough that what it inflates to stays within a few milliseconds' work.
constexpr std::size_t kPieceBytes = 4 << 10;
// Text and colour chunks that a picture may carry; more is no picture of a publisher's.
constexpr png_alloc_size_t kLargestChunkBytes = 1 << 20;
constexpr png_uint_32 kMostAncillaryChunks = 256;

class PngFormat : public PictureDecoder::Format {
public:
    explicit PngFormat(PictureSize claimed) : _claimed(claimed) {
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
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != size.width * sizeof(Texel)) png_error(png, "layout");
        self.bitmap = Bitmap({static_cast<int>(size.width), static_cast<int>(size.height)});
    }

    static void OnRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
        PngFormat& self = Of(png);
        if (self.bitmap.IsEmpty() || number >= static_cast<png_uint_32>(self.bitmap.size.y)) return;
        png_progressive_combine_row(png, reinterpret_cast<png_bytep>(&self.bitmap.At(0, number)), row);
        ++self.rows;
        if (pass == self._lastPass && number + 1 == static_cast<png_uint_32>(self.bitmap.size.y)) self.isWhole = true;
    }

    static void OnEnd(png_structp png, png_infop) {
        PngFormat& self = Of(png);
        self.isWhole = !self.bitmap.IsEmpty();
    }

    PictureSize _claimed;
    png_structp _png = nullptr;
    png_infop _info = nullptr;
    int _lastPass = 0;
};

class WebpFormat : public PictureDecoder::Format {
public:
    explicit WebpFormat(PictureSize claimed) {
        bitmap = Bitmap({static_cast<int>(claimed.width), static_cast<int>(claimed.height)});
        WebPInitDecBuffer(&_output);
        _output.colorspace = MODE_RGBA;
        _output.is_external_memory = 1;
        _output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(bitmap.texels.data());
        _output.u.RGBA.stride = bitmap.size.x * static_cast<int>(sizeof(Texel));
        _output.u.RGBA.size = bitmap.texels.size() * sizeof(Texel);
        _decoder = WebPINewDecoder(&_output);
    }
    ~WebpFormat() override {
        if (_decoder) WebPIDelete(_decoder);
        WebPFreeDecBuffer(&_output);
    }

    bool Read(std::string_view piece) override {
        if (!_decoder) return false;
        const VP8StatusCode status =
            WebPIAppend(_decoder, reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size());
        if (status != VP8_STATUS_OK && status != VP8_STATUS_SUSPENDED) return false;
        int width = 0;
        int height = 0;
        if (WebPIDecGetRGB(_decoder, &rows, &width, &height, nullptr) &&
            (width != bitmap.size.x || height != bitmap.size.y))
            return false;
        isWhole = status == VP8_STATUS_OK;
        return true;
    }

private:
    WebPDecBuffer _output{};
    WebPIDecoder* _decoder = nullptr;
};

std::unique_ptr<PictureDecoder::Format> FormatOf(std::string_view bytes) {
    const auto claimed = ClaimedSize(bytes);
    if (!claimed || !claimed->FitsWithin(kLargestPicture) || claimed->Texels() == 0) return nullptr;
    if (IsPng(bytes)) return std::make_unique<PngFormat>(*claimed);
    return std::make_unique<WebpFormat>(*claimed);
}

}  // namespace

PictureDecoder::PictureDecoder(std::string bytes) : _bytes(std::move(bytes)), _format(FormatOf(_bytes)) {}

PictureDecoder::~PictureDecoder() = default;

bool PictureDecoder::Step(std::size_t work) {
    for (std::size_t done = 0; _format && !_format->isWhole && done < work;) {
        const std::string_view piece = std::string_view(_bytes).substr(_read, kPieceBytes);
        const int rowsBefore = _format->rows;
        if (piece.empty() || !_format->Read(piece)) _format.reset();
        if (!_format) break;
        _read += piece.size();
        done += piece.size() + static_cast<std::size_t>(_format->rows - rowsBefore) * _format->bitmap.size.x;
    }
    return _format && !_format->isWhole;
}

bool PictureDecoder::IsWhole() const {
    return _format && _format->isWhole;
}

Bitmap PictureDecoder::Take() {
    if (!IsWhole()) return {};
    Bitmap bitmap = std::move(_format->bitmap);
    _format.reset();
    return bitmap;
}

}  // namespace qv
