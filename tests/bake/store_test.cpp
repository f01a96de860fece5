/*
 * Writes baked files and sprite indexes into a temporary folder and checks what the store removes,
 * refuses and lists. A second Store on the same folder plays the part of a later bake.
 */
#include "bake/store/store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "bake/pixels/export.h"
#include "bake/pixels/library.h"

namespace qv::bake {
namespace {

namespace fs = std::filesystem;

class BakedStore : public testing::Test {
protected:
    ~BakedStore() override { fs::remove_all(root); }

    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path root = fs::path(testing::TempDir()) / ("baked-store-" + std::to_string(getpid()));
};

TEST_F(BakedStore, RemovesWhatIsNoLongerMade) {
    Store first(root);
    first.Write("Kept/a.txt", "a");
    first.Write("Gone/b.txt", "b");

    Store second(root);
    second.Write("Kept/a.txt", "a");
    // This store has written only Kept/a.txt, so b.txt is stale, and the folder it leaves empty
    // goes with it.
    second.RemoveStale();

    EXPECT_TRUE(fs::exists(root / "Kept/a.txt"));
    EXPECT_FALSE(fs::exists(root / "Gone"));
}

TEST_F(BakedStore, RefusesAFolderOfOtherFiles) {
    fs::create_directories(root);
    WriteFile(root / "notes.txt", "mine");
    EXPECT_THROW(Store{root}, std::runtime_error);
}

}  // namespace
// A finer picture takes its sprite's extent and pivot, and is listed with it; one of another extent is refused.
TEST_F(BakedStore, ListsFinerPicturesWithTheirSpriteAtItsExtent) {
    // The finer picture has 2 by 4 pixels at 20 per unit, which covers the same extent as 1 by 2
    // at 10.
    const std::string sprite = "sprite s\nppu 10\npivot 0.5 0\nsize 1 2\nfill #ffffff\ndetail 3\n";
    Library library({{"A/s.pix", sprite + "sprite s@2\nsize 2 4\nfill #ffffff\n"}});
    Store store(root);
    ExportSprites(library, store);
    std::stringstream index;
    index << std::ifstream(root / "sprites.json").rdbuf();
    EXPECT_THAT(index.str(), testing::HasSubstr(R"("A/s": {"width":1,"height":2,"ppu":10,)"));
    EXPECT_THAT(index.str(), testing::HasSubstr(R"("detailScale":3,"details":[2]})"));
    EXPECT_THAT(index.str(),
                testing::HasSubstr(R"("A/s@2": {"width":2,"height":4,"ppu":20,"zoom":4,"pivot":[0.5,0],)"));

    // At the doubled scale 2 by 2 pixels cover only half the sprite's height, so the export must
    // throw.
    Library wrong({{"A/s.pix", sprite + "sprite s@2\nsize 2 2\nfill #ffffff\n"}});
    Store again(root);
    EXPECT_THROW(ExportSprites(wrong, again), std::runtime_error);
}

}  // namespace qv::bake
