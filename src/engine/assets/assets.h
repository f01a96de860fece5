#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Sprite;
struct Clip;
struct Material;

using SpritePtr = std::shared_ptr<const Sprite>;
using ClipPtr = std::shared_ptr<const Clip>;
using MaterialPtr = std::shared_ptr<Material>;

// The resource store. Paths have no extension. A missing or damaged asset is reported and comes back null, which
// everything that draws accepts. Loading a path again gives the same asset.
// A sprite's finer pictures come with it, each from its path and "@" and its factor, as "enemy@2".
SpritePtr LoadSprite(std::string_view path);
ClipPtr LoadClip(std::string_view path);
MaterialPtr LoadMaterial(std::string_view path);
// A .csv or .txt file.
std::optional<std::string> LoadText(std::string_view path);

// All that lie in a folder or under it, sorted by path; finer pictures only with their sprites.
std::vector<SpritePtr> LoadSprites(std::string_view folder);
std::vector<ClipPtr> LoadClips(std::string_view folder);
std::vector<MaterialPtr> LoadMaterials(std::string_view folder);

// Where the store keeps a file, whether or not it exists. `extension` is written as ".wav".
std::filesystem::path AssetFile(std::string_view path, std::string_view extension);

// Forgets the assets that nothing holds.
void UnloadUnusedAssets();
// How many times assets have been let go, by that or by opening a store: what is kept for drawing may go with them.
int AssetUnloads();

// A smooth sprite of a downloaded picture, a canvas unit to the pixel. Null when it is undecodable or huge.
SpritePtr DecodeSprite(std::string_view bytes);
bool IsDecodableImage(const std::filesystem::path& file);

// The engine's side. An empty folder stands for "assets" beside the executable.
void OpenAssetStore(const std::filesystem::path& folder);

}  // namespace qv
