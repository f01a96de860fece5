/*
 * Loads sprites, clips, materials and texts from an asset folder, and caches all but the texts by
 * path so that repeated loads share one object. Cached runs a reader only on a miss; sprites are
 * looked up in an index, while clips and materials have JSON descriptors of their own. A missing
 * asset is logged and comes back as null or nullopt. The cache keeps one reference to each asset,
 * which is how unloading tells what nobody else holds. Nothing locks the shared store, so calls
 * must not overlap across threads.
 */
#include "engine/assets/assets.h"

#include <algorithm>

#include "engine/assets/descriptors.h"
#include "platform/log.h"
#include "platform/process.h"
#include "platform/storage/files.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kClipExtension = ".clip.json";
constexpr std::string_view kMaterialExtension = ".material.json";
constexpr char kDetailMark = '@';

// The transparent comparison lets a string_view be looked up without building a string.
template <class Pointer>
using Cache = std::map<std::string, Pointer, std::less<>>;

struct Store {
    fs::path folder;
    std::optional<SpriteIndex> index;
    Cache<SpritePtr> sprites;
    Cache<ClipPtr> clips;
    Cache<MaterialPtr> materials;
};

Store store;
// Goes up with each unload or change of folder, so comparing two readings shows whether one
// happened in between.
int unloads = 0;

template <class T>
std::optional<T> ReadDescriptor(std::string_view path, std::string_view extension, T (*parse)(std::string_view)) {
    const auto text = ReadWholeFile(AssetFile(path, extension));
    // An exception from the parser is logged as damage and ends here, so callers handle a damaged
    // file just like a missing one.
    try {
        if (text) return parse(*text);
        LogError("Missing asset \"{}{}\"", path, extension);
    } catch (const std::exception& fault) {
        LogError("Damaged asset \"{}{}\": {}", path, extension, fault.what());
    }
    return std::nullopt;
}

const SpriteIndex& Index() {
    // If the index cannot be read, an empty one is kept, so the failure is not retried and each
    // sprite then counts as missing until the store is reopened.
    if (!store.index) store.index = ReadDescriptor("sprites", ".json", ParseSpriteIndex).value_or(SpriteIndex());
    return *store.index;
}

template <class Pointer, class Read>
Pointer Cached(Cache<Pointer>& cache, std::string_view path, Read read) {
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    Pointer asset = read();
    // Failures are not stored, so the next load of that path tries again and logs again.
    if (asset) cache.emplace(path, asset);
    return asset;
}

std::vector<std::string> PathsUnder(std::string_view folder, std::string_view extension) {
    const fs::path root = AssetFile(folder, "");
    std::vector<std::string> paths;
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(root, missing)) {
        // Rebuilds the path that a direct load would use, so both share a cache entry:
        // "Lightning/strike.clip.json" under "Animation" ends up as "Animation/Lightning/strike".
        const std::string file = (folder / entry.path().lexically_relative(root)).generic_string();
        if (file.ends_with(extension)) paths.push_back(file.substr(0, file.size() - extension.size()));
    }
    if (paths.empty()) LogError("Missing assets: no {} in \"{}\"", extension, folder);
    // Directory order is unspecified; sorting makes the result the same everywhere.
    std::sort(paths.begin(), paths.end());
    return paths;
}

template <class Pointer>
std::vector<Pointer> LoadEach(const std::vector<std::string>& paths, Pointer (*load)(std::string_view)) {
    std::vector<Pointer> assets;
    // A failed load leaves a null in the list, so callers have to expect gaps.
    for (const std::string& path : paths) assets.push_back(load(path));
    return assets;
}

}  // namespace

SpritePtr LoadSprite(std::string_view path) {
    return Cached(store.sprites, path, [path]() -> SpritePtr {
        const auto found = Index().find(path);
        if (found == Index().end()) {
            LogError("Missing sprite \"{}\"", path);
            return nullptr;
        }
        auto sprite = std::make_shared<Sprite>(found->first, found->second, AssetFile(path, ".png"));
        // Each detail is a sprite with its own index entry: factor 2 of "hero" is "hero@2". One
        // that is missing is skipped, and the base sprite still loads.
        for (const int factor : found->second.details) {
            if (auto detail = LoadSprite(fmt::format("{}{}{}", path, kDetailMark, factor)))
                sprite->AddDetail(std::move(detail));
        }
        return sprite;
    });
}

ClipPtr LoadClip(std::string_view path) {
    return Cached(store.clips, path, [path]() -> ClipPtr {
        auto clip = ReadDescriptor(path, kClipExtension, ParseClip);
        if (!clip) return nullptr;
        // The parser sees only the text, so the path is filled in here.
        clip->path = path;
        return std::make_shared<Clip>(std::move(*clip));
    });
}

MaterialPtr LoadMaterial(std::string_view path) {
    return Cached(store.materials, path, [path] {
        const auto material = ReadDescriptor(path, kMaterialExtension, ParseMaterial);
        return material ? std::make_shared<Material>(*material) : nullptr;
    });
}

std::optional<std::string> LoadText(std::string_view path) {
    for (const std::string_view extension : {".csv", ".txt"}) {
        // A .csv wins over a .txt of the same name.
        if (auto text = ReadWholeFile(AssetFile(path, extension))) return text;
    }
    LogError("Missing text \"{}\"", path);
    return std::nullopt;
}

std::vector<SpritePtr> LoadSprites(std::string_view folder) {
    std::vector<std::string> paths = PathsUnder(folder, ".png");
    // Details come in with their base sprite and must not be listed as sprites themselves.
    std::erase_if(paths, [](const std::string& path) { return path.find(kDetailMark) != std::string::npos; });
    return LoadEach(paths, LoadSprite);
}

std::vector<ClipPtr> LoadClips(std::string_view folder) {
    return LoadEach(PathsUnder(folder, kClipExtension), LoadClip);
}

std::vector<MaterialPtr> LoadMaterials(std::string_view folder) {
    return LoadEach(PathsUnder(folder, kMaterialExtension), LoadMaterial);
}

fs::path AssetFile(std::string_view path, std::string_view extension) {
    // Falls back to the folder beside the program unless OpenAssetStore has set one.
    if (store.folder.empty()) store.folder = ProgramFolder() / "assets";
    return store.folder / fmt::format("{}{}", path, extension);
}

void UnloadUnusedAssets() {
    ++unloads;
    // A count of one means that only the cache still holds the asset.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    // Sprites go last, for the others hold some.
    std::erase_if(store.clips, isUnused);
    std::erase_if(store.materials, isUnused);
    // The map is walked in key order and "hero" sorts before "hero@2", so a sprite can release its
    // details before they are checked.
    std::erase_if(store.sprites, isUnused);
}

int AssetUnloads() {
    return unloads;
}

void OpenAssetStore(const fs::path& folder) {
    ++unloads;
    // Replacing the store drops the index and all caches. Assets held elsewhere live on, but
    // loading their paths again makes new objects.
    store = {folder};
}

}  // namespace qv
