/*
 * Makes sprites from a file or from a bitmap in memory, and picks among their finer pictures. A
 * sprite with a file decodes it anew on each ReadBitmap() call and keeps no texels, while one
 * without returns a copy of its own bitmap. Either way the picture returned has the size that the
 * layout states.
 */
#include "engine/assets/sprite.h"

#include <cmath>

#include "platform/log.h"
#include "platform/storage/files.h"

namespace qv {
namespace {

Bitmap DecodeFile(const std::filesystem::path& file) {
    const auto bytes = ReadWholeFile(file);
    return bytes ? DecodeBitmap(*bytes) : Bitmap();
}

}  // namespace

Sprite::Sprite(std::string path, const SpriteLayout& layout, std::filesystem::path file)
    : _path(std::move(path)), _layout(layout), _file(std::move(file)) {}

Sprite::Sprite(Bitmap bitmap, const SpriteLayout& layout) : _layout(layout), _bitmap(std::move(bitmap)) {
    // An empty bitmap becomes one clear texel, so that the size taken from it is not zero.
    if (_bitmap.IsEmpty()) _bitmap = Bitmap({1, 1});
    _layout.texels = _bitmap.size;
}

void Sprite::AddDetail(SpritePtr detail) {
    _details.push_back(std::move(detail));
}

// With 32 texels per unit and a detail scale of 1, a scale of 2 is off by a factor of 2 for the
// sprite itself and by none for a detail of 64, which wins. On a tie the earlier candidate stays,
// the sprite itself being first.
const Sprite& Sprite::AtScale(float scale) const {
    const float wanted = _layout.detailScale / _layout.texelsPerUnit;
    // By ratio, so that twice too coarse is as far off as twice too fine.
    const auto offBy = [&](const Sprite& picture) {
        return std::abs(std::log(scale / picture._layout.texelsPerUnit / wanted));
    };
    const Sprite* best = this;
    for (const SpritePtr& detail : _details)
        if (offBy(*detail) < offBy(*best)) best = detail.get();
    return *best;
}

Bitmap Sprite::ReadBitmap() const {
    if (_file.empty()) return _bitmap;
    Bitmap bitmap = DecodeFile(_file);
    // A failed decode comes back empty and so fails this test too, as does a good picture of
    // another size than its layout gives.
    if (bitmap.size == _layout.texels) return bitmap;
    LogError("The picture of sprite \"{}\" is missing or damaged", _path);
    return Bitmap(_layout.texels);
}

SpritePtr MakeSprite(Bitmap bitmap, const SpriteLayout& layout) {
    return std::make_shared<Sprite>(std::move(bitmap), layout);
}

SpritePtr DecodeSprite(std::string_view bytes) {
    constexpr float kPixelsPerUnit = 100;
    Bitmap bitmap = DecodeBitmap(bytes);
    if (bitmap.IsEmpty()) return nullptr;
    return MakeSprite(std::move(bitmap), {.texelsPerUnit = kPixelsPerUnit, .isSmooth = true});
}

bool IsDecodableImage(const std::filesystem::path& file) {
    return !DecodeFile(file).IsEmpty();
}

}  // namespace qv
