#include "engine/text/font.h"

#include <nlohmann/json.hpp>

#include "engine/text/face.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace qv {

namespace {

using nlohmann::json;

// Fonts that name the same file share its face, and with it the glyphs.
std::shared_ptr<Face> ParseFace(const json& face) {
    static std::map<std::string, std::shared_ptr<Face>> known;
    auto& shared = known[face.dump()];
    if (shared) return shared;
    if (face.contains("file")) {
        const auto file = face.at("file").get<std::string>();
        return shared =
                   MakeFileFace(file, face.value("grid", 0), face.value("korean", false), face.value("bold", false));
    }
    const SpritePtr sheet = LoadSprite(face.at("sheet").get<std::string>());
    return shared = sheet ? MakeSheetFace(sheet) : nullptr;
}

Font ParseFont(const json& font) {
    std::vector<std::shared_ptr<Face>> faces;
    for (const json& entry : font.at("faces")) {
        if (auto face = ParseFace(entry)) faces.push_back(std::move(face));
    }
    return Font(std::move(faces));
}

GlyphSet ParseGlyphSet(const json& set) {
    GlyphSet sprites;
    for (const json& path : set.at("glyphs")) sprites.push_back(LoadSprite(path.get<std::string>()));
    return sprites;
}

template <class T>
std::shared_ptr<const T> Load(std::string_view path, std::string_view extension, T (*parse)(const json&)) {
    static std::map<std::string, std::shared_ptr<const T>> loaded;
    const std::filesystem::path file = AssetFile(path, extension);
    auto& asset = loaded[file.string()];
    try {
        if (!asset) asset = std::make_shared<T>(parse(json::parse(ReadWholeFile(file).value_or(""))));
    } catch (const json::exception& fault) {
        LogError("Missing or damaged asset \"{}{}\": {}", path, extension, fault.what());
    }
    return asset;
}

}  // namespace

Face* Font::FaceFor(char32_t character) const {
    for (const auto& face : _faces) {
        if (face->Has(character)) return face.get();
    }
    return nullptr;
}

FontPtr LoadFont(std::string_view path) {
    return Load(path, ".font.json", ParseFont);
}

GlyphSetPtr LoadGlyphSet(std::string_view path) {
    return Load(path, ".glyphs.json", ParseGlyphSet);
}

}  // namespace qv
