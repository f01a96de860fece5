#include "bake/store/store.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace qv::bake {
namespace {

namespace fs = std::filesystem;

class BakedStore : public testing::Test {
protected:
    ~BakedStore() override { fs::remove_all(root); }

    const fs::path root = fs::path(testing::TempDir()) / ("baked-store-" + std::to_string(getpid()));
};

TEST_F(BakedStore, RemovesWhatIsNoLongerMade) {
    Store first(root);
    first.Write("Kept/a.txt", "a");
    first.Write("Gone/b.txt", "b");

    Store second(root);
    second.Write("Kept/a.txt", "a");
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
}  // namespace qv::bake
