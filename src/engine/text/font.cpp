/*
 * Builds fonts and sprite sets from JSON assets and finds the face that draws a character.
 * LoadFont and LoadGlyphSet go through one cached loader, and faces have a cache of their own
 * below it. The caches are static and own what they hold, so assets and faces live until the
 * program ends. The current text language is shared state, read at each lookup of a character.
 */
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
    // The key is the entry's JSON text. Objects keep their keys sorted, so the order in the asset
    // doesn't matter, but an entry that spells out a default gets a face of its own.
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

// "forms" names, for each language that has its own, another file drawn in the same way.
FaceSlot ParseSlot(const json& entry) {
    json plain = entry;
    // Without this, entries that differ only in their forms would not share a face.
    plain.erase("forms");
    FaceSlot slot{ParseFace(plain), {}};
    // Kept in a variable because items() refers to it for the whole loop; a temporary would be
    // gone by then.
    const json forms = entry.value("forms", json::object());
    for (const auto& [language, file] : forms.items()) {
        // Other settings carry over: a file with grid 12 gives its "ja" file grid 12 too. As
        // "file" is set, ParseFace makes a file face, so a form is not null.
        plain["file"] = file;
        slot.forms.emplace(language, ParseFace(plain));
    }
    return slot;
}

Font ParseFont(const json& font) {
    std::vector<FaceSlot> slots;
    for (const json& entry : font.at("faces")) {
        // A slot without its own face is dropped with its forms, as For falls back on that face.
        if (FaceSlot slot = ParseSlot(entry); slot.face) slots.push_back(std::move(slot));
    }
    return Font(std::move(slots));
}

GlyphSet ParseGlyphSet(const json& set) {
    GlyphSet sprites;
    // Every path keeps its place, since tags name sprites by index.
    for (const json& path : set.at("glyphs")) sprites.push_back(LoadSprite(path.get<std::string>()));
    return sprites;
}

template <class T>
std::shared_ptr<const T> Load(std::string_view path, std::string_view extension, T (*parse)(const json&)) {
    // Each asset type has its own map. A failed load leaves a null entry, so the next call tries
    // again.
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

std::string& CurrentLanguage() {
    static std::string language;
    return language;
}

}  // namespace

Face& FaceSlot::For(std::string_view language) const {
    const auto form = forms.find(language);
    return form != forms.end() ? *form->second : *face;
}

Face* Font::FaceFor(char32_t character) const {
    for (const FaceSlot& slot : _slots) {
        // The language picks the face before the character is looked up. If that form lacks the
        // character, the search goes on to the next slot and not to this slot's plain face.
        if (Face& face = slot.For(TextLanguage()); face.Has(character)) return &face;
    }
    return nullptr;
}

void SetTextLanguage(std::string_view language) {
    CurrentLanguage() = language;
}

const std::string& TextLanguage() {
    return CurrentLanguage();
}

FontPtr LoadFont(std::string_view path) {
    return Load(path, ".font.json", ParseFont);
}

GlyphSetPtr LoadGlyphSet(std::string_view path) {
    return Load(path, ".glyphs.json", ParseGlyphSet);
}

}  // namespace qv
