#include "engine/assets/picture_decoder.h"

#include <png.h>
#include <webp/decode.h>

#include <csetjmp>
#include <cstring>
#include <functional>
#include <utility>

#include "engine/assets/picture_shrinker.h"
#include "platform/storage/files.h"
#include "platform/storage/image_check.h"

namespace qv {
namespace {

constexpr char kUndecodable[] = "does not decode";
// An interlaced PNG that is shrunk is held whole as it decodes: no more than 32 MB of texels.
constexpr std::uint64_t kMostTexelsHeldWhole = std::uint64_t{8} << 20;
// A WebP is decoded from all its bytes at once, and a lossless one, which may refer back anywhere in itself, is held
// whole by its library too: no more than this for both.
constexpr std::uint64_t kMostWebpBytesHeldWhole = std::uint64_t{48} << 20;
constexpr char kTooLargeToHold[] = "is too large to be held whole as it is decoded";

glm::ivec2 SizeOf(PictureSize size) {
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

// Only to a smaller size, on both sides no larger than the picture's own.
std::optional<glm::ivec2> ShrinkOf(PictureSize size, std::optional<glm::ivec2> shrunk) {
    const glm::ivec2 own = SizeOf(size);
    if (!shrunk || *shrunk == own || glm::any(glm::greaterThan(*shrunk, own)) ||
        glm::any(glm::lessThanEqual(*shrunk, glm::ivec2(0))))
        return std::nullopt;
    return shrunk;
}

// The next piece of a picture's bytes; empty at their end.
using Pieces = std::function<std::string_view()>;

// Reads the bytes a piece at a time and leaves, by a long jump, as soon as the picture is whole, so that data beyond
// what its header claims is never inflated. Everything that outlives a row is a member, since an error leaves the same
// way.
class PngReader {
public:
    PngReader(Pieces pieces, PictureSize claimed, std::optional<glm::ivec2> shrunk)
        : _pieces(std::move(pieces)), _claimed(claimed) {
        _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, Stop, Ignore);
        _info = _png ? png_create_info_struct(_png) : nullptr;
        if (shrunk) _shrinker.emplace(SizeOf(claimed), *shrunk);
    }
    ~PngReader() { png_destroy_read_struct(&_png, _info ? &_info : nullptr, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    DecodedPicture Decode(const std::stop_token& stop) {
        if (!_info) return {{}, kUndecodable};
        _stop = &stop;
        switch (setjmp(png_jmpbuf(_png))) {
            case 0: break;
            case kWhole: return {_shrinker ? _shrinker->Take() : std::move(_bitmap)};
            default: return {{}, stop.stop_requested() ? "" : _why};
        }
        // Text and colour profiles are skipped unread, since each may inflate far beyond its bytes and nothing here
        // shows them.
        static constexpr png_byte kUnread[] = "tEXt\0zTXt\0iTXt\0iCCP";
        png_set_keep_unknown_chunks(_png, PNG_HANDLE_CHUNK_NEVER, kUnread, 4);
        png_set_user_limits(_png, kLargestPicture.width, kLargestPicture.height);
        png_set_progressive_read_fn(_png, this, OnInfo, OnRow, nullptr);
        for (std::string_view piece = _pieces(); !piece.empty(); piece = _pieces())
            png_process_data(_png, _info, reinterpret_cast<png_bytep>(const_cast<char*>(piece.data())), piece.size());
        return {{}, _why};  // the bytes end before the picture does
    }

private:
    static constexpr int kWhole = 2;

    [[noreturn]] static void Stop(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void Ignore(png_structp, png_const_charp) {}
    static PngReader& Of(png_structp png) { return *static_cast<PngReader*>(png_get_progressive_ptr(png)); }

    // Every kind and depth becomes eight-bit red, green, blue and alpha.
    static void OnInfo(png_structp png, png_infop info) {
        PngReader& self = Of(png);
        if (png_get_image_width(png, info) != self._claimed.width ||
            png_get_image_height(png, info) != self._claimed.height)
            png_error(png, "size");
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        self._lastPass = png_set_interlace_handling(png) - 1;
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != self._claimed.width * sizeof(Texel)) png_error(png, "layout");
        if (self._lastPass > 0 && self._shrinker && self._claimed.Texels() > kMostTexelsHeldWhole) {
            self._why = "is interlaced, and too large to be held whole as it is shrunk";
            png_error(png, "interlaced");
        }
        if (!self._shrinker || self._lastPass > 0) self._bitmap = Bitmap(SizeOf(self._claimed));
    }

    // The rows of a picture that is not interlaced come once each, from the top, and are shrunk as they come. Each pass
    // of an interlaced one fills rows all over it, which is whole only after the last row of the last pass.
    static void OnRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
        PngReader& self = Of(png);
        if (self._stop->stop_requested()) png_error(png, "stopped");
        if (number >= self._claimed.height || pass > self._lastPass) return;
        const auto* texels = reinterpret_cast<const Texel*>(row);
        if (self._lastPass > 0) {
            if (row) png_progressive_combine_row(png, reinterpret_cast<png_bytep>(&self._bitmap.At(0, number)), row);
        } else if (self._shrinker) {
            self._shrinker->Add(texels);
        } else {
            std::memcpy(&self._bitmap.At(0, number), texels, self._claimed.width * sizeof(Texel));
        }
        if (pass == self._lastPass && number + 1 == self._claimed.height) self.Finish();
    }

    [[noreturn]] void Finish() {
        for (int y = 0; _shrinker && _lastPass > 0 && y < _bitmap.size.y; ++y) _shrinker->Add(&_bitmap.At(0, y));
        png_longjmp(_png, kWhole);
    }

    Pieces _pieces;
    PictureSize _claimed;
    png_structp _png = nullptr;
    png_infop _info = nullptr;
    const std::stop_token* _stop = nullptr;
    int _lastPass = 0;
    const char* _why = kUndecodable;
    Bitmap _bitmap;
    std::optional<PictureShrinker> _shrinker;
};

bool IsTooLargeToHold(const WebPBitstreamFeatures& features, PictureSize claimed, std::uint64_t bytes) {
    constexpr int kLossless = 2;
    const std::uint64_t texelBytes = features.format == kLossless ? claimed.Texels() * sizeof(Texel) : 0;
    return bytes + texelBytes > kMostWebpBytesHeldWhole;
}

// Judged by its head before its bytes are read whole.
bool IsTooLargeToHold(std::string_view head, PictureSize claimed, std::uint64_t bytes) {
    WebPBitstreamFeatures features;
    const auto* data = reinterpret_cast<const std::uint8_t*>(head.data());
    return WebPGetFeatures(data, head.size(), &features) == VP8_STATUS_OK && IsTooLargeToHold(features, claimed, bytes);
}

// Straight into the picture's texels, at the size asked: the library shrinks as it decodes.
DecodedPicture DecodeWebp(std::string_view bytes, PictureSize claimed, std::optional<glm::ivec2> shrunk) {
    WebPDecoderConfig config;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK ||
        SizeOf(claimed) != glm::ivec2(config.input.width, config.input.height))
        return {{}, kUndecodable};
    if (IsTooLargeToHold(config.input, claimed, bytes.size())) return {{}, kTooLargeToHold};
    Bitmap bitmap(shrunk.value_or(SizeOf(claimed)));
    config.options.use_scaling = shrunk ? 1 : 0;
    config.options.scaled_width = bitmap.size.x;
    config.options.scaled_height = bitmap.size.y;
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(bitmap.texels.data());
    config.output.u.RGBA.stride = bitmap.size.x * static_cast<int>(sizeof(Texel));
    config.output.u.RGBA.size = bitmap.texels.size() * sizeof(Texel);
    const VP8StatusCode status = WebPDecode(data, bytes.size(), &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) return {{}, kUndecodable};
    return {std::move(bitmap)};
}

DecodedPicture Decode(std::string_view head, std::uint64_t bytes, const Pieces& rest, std::optional<glm::ivec2> shrunk,
                      const std::stop_token& stop, const std::function<std::optional<std::string_view>()>& whole) {
    const auto claimed = ClaimedSize(head);
    if (!claimed || !claimed->FitsWithin(kLargestPicture) || claimed->Texels() == 0 || stop.stop_requested())
        return {{}, kUndecodable};
    shrunk = ShrinkOf(*claimed, shrunk);
    if (IsPng(head)) {
        bool isHeadGiven = false;
        const Pieces pieces = [&] { return std::exchange(isHeadGiven, true) ? rest() : head; };
        return PngReader(pieces, *claimed, shrunk).Decode(stop);
    }
    if (IsTooLargeToHold(head, *claimed, bytes)) return {{}, kTooLargeToHold};
    const auto all = whole();
    return all ? DecodeWebp(*all, *claimed, shrunk) : DecodedPicture{{}, kUndecodable};
}

}  // namespace

DecodedPicture DecodePicture(std::string_view bytes, std::optional<glm::ivec2> shrunk, const std::stop_token& stop) {
    const auto none = [] { return std::string_view(); };
    return Decode(bytes, bytes.size(), none, shrunk, stop, [bytes] { return std::optional(bytes); });
}

DecodedPicture DecodePictureFile(const std::filesystem::path& file, const PictureJudge& judge,
                                 const std::stop_token& stop) {
    FileReader reader(file);
    if (!reader.IsOpen()) return {{}, "could not be read"};
    // A PNG is read a piece at a time, so that a large one is never held whole.
    constexpr std::size_t kPieceBytes = 64 << 10;
    std::string piece;
    const Pieces next = [&] {
        piece.resize(kPieceBytes);
        piece.resize(reader.Read(piece.data(), piece.size()));
        return std::string_view(piece);
    };
    std::string head;
    while (head.size() < kClaimBytes) {
        const std::string_view part = next();
        if (part.empty()) break;
        head += part;
    }
    PictureJudgement judgement = judge(head, reader.Size());
    if (!judgement.why.empty()) return {{}, std::move(judgement.why)};
    std::string whole;
    return Decode(head, reader.Size(), next, judgement.shrunk, stop, [&]() -> std::optional<std::string_view> {
        whole = head;
        if (!reader.ReadRest(whole)) return std::nullopt;
        return whole;
    });
}

}  // namespace qv
