/*
 * Points an Engine at a temporary asset folder and checks how sprites, clips, materials and texts
 * are loaded, shared, unloaded and refused. The fixture writes a small set of assets, some of them
 * damaged on purpose, and gathers the log in a string. Problems show as a null or empty result
 * together with the asset's path in that log.
 */
#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include "engine/assets/clip.h"
#include "engine/assets/material.h"
#include "engine/assets/sprite.h"
#include "engine/engine.h"
#include "platform/desktop/offscreen_canvas.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"

namespace qv {
namespace {

class AssetsTest : public testing::Test {
protected:
    AssetsTest() {
        std::filesystem::create_directory(folder.path / "Art");
        Write("sprites.json", R"({"Art/a": {"width": 8, "height": 4, "ppu": 4, "zoom": 3, "pivot": [0, 0.5]},
                                  "Art/a_2": {"width": 1, "height": 1}})");
        Write("Art/a_2.png", "");
        Write("Art/a.png", "not a picture");
        Write("Art/walk.clip.json", R"({"frames": ["Art/a", "Art/a_2"], "fps": 4})");
        // The observer writes to `log`, so the destructor removes it before the members are
        // destroyed.
        ObserveLog([this](LogLevel, std::string_view line) { log += line; });
    }
    ~AssetsTest() override { ObserveLog({}); }

    std::filesystem::path Write(std::string_view name, std::string_view bytes) const {
        EXPECT_TRUE(WriteWholeFile(folder.path / name, bytes));
        return folder.path / name;
    }

    // Members are built in the order of declaration, and the engine needs the folder's path, so
    // the folder comes first.
    TemporaryFolder folder;
    Engine engine{{.assetFolder = folder.path}};
    std::string log;
};

TEST_F(AssetsTest, MeasuresSpritesWithoutDecodingAndSortsFolders) {
    const auto sprites = LoadSprites("Art");
    ASSERT_EQ(sprites.size(), 2u);
    // The size is the picture's times its zoom: 8 * 3 by 4 * 3. The bounds use the plain 8 by 4 at
    // 4 pixels per unit, so 2 by 1, and the pivot halfway up leaves 0.5 above it.
    EXPECT_EQ(sprites[0]->PixelSize(), Vec2(24, 12));
    EXPECT_EQ(sprites[0]->Bounds().max, Vec2(2, 0.5f));
    // Comparing the pointers shows that the clip and the folder share the same sprites, in the
    // same order.
    EXPECT_EQ(LoadClips("Art").at(0)->frames, sprites);
    // Art/a.png holds no picture, so a silent log proves that nothing has been decoded yet.
    // Reading the bitmap below does decode it, logs the path and still gives the size from the
    // index.
    EXPECT_EQ(log, "");

    EXPECT_EQ(sprites[0]->ReadBitmap().size, glm::ivec2(8, 4));
    EXPECT_NE(log.find("Art/a"), std::string::npos);
}

TEST_F(AssetsTest, ReportsMissingAndDamagedAssetsByPath) {
    Write("cut.clip.json", R"({"frames": [)");
    Write("odd.material.json", R"({"shader": "Glass"})");
    // Each loader must return null for the next one to run; a single success ends the chain and
    // fails the test.
    EXPECT_FALSE(LoadSprite("lost") || LoadClip("cut") || LoadMaterial("odd") || LoadText("unwritten"));
    EXPECT_TRUE(LoadMaterials("Nowhere").empty());
    for (const char* path : {"lost", "cut", "odd", "unwritten", "Nowhere"}) {
        EXPECT_NE(log.find(path), std::string::npos) << path;
    }
}

TEST_F(AssetsTest, UnloadsOnlyWhatNothingHolds) {
    const SpritePtr held = LoadSprite("Art/a");
    // The clip is a temporary and gone after this line, and a weak pointer keeps nothing alive, so
    // no one outside the engine holds the frame.
    const std::weak_ptr<const Sprite> loose = LoadClip("Art/walk")->frames[1];
    UnloadUnusedAssets();
    EXPECT_TRUE(loose.expired());
    EXPECT_EQ(LoadSprite("Art/a"), held);
}

TEST_F(AssetsTest, AcceptsOnlyWholeDownloadsOfASaneSize) {
    const auto good = folder.path / "good.png";
    const auto huge = folder.path / "huge.png";
    ASSERT_TRUE(OffscreenCanvas({30, 20}).SavePng(good));
    // Has few pixels but one very long side, so it must be refused for its width.
    ASSERT_TRUE(OffscreenCanvas({4097, 1}).SavePng(huge));
    const auto decoded = [](const std::filesystem::path& file) {
        return DecodeSprite(ReadWholeFile(file).value_or(""));
    };
    ASSERT_TRUE(IsDecodableImage(good));
    EXPECT_EQ(decoded(good)->PixelSize(), Vec2(30, 20));

    // A PNG's signature and header chunk take 33 bytes, so this cut leaves the size readable and
    // the pixel data incomplete.
    const auto cut = Write("cut.png", ReadWholeFile(good)->substr(0, 45));
    // The last path does not exist, so its read falls back to an empty string and must be refused
    // like the empty file.
    for (const auto& file : {huge, cut, Write("empty.png", ""), Write("riff.png", "RIFF"), folder.path / "none.png"}) {
        EXPECT_FALSE(decoded(file) || IsDecodableImage(file)) << file;
    }
}

}  // namespace
}  // namespace qv
