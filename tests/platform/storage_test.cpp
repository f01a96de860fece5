#include "platform/presenter.h"
#include "platform/startup_error.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "playtest/temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace qv {
namespace {

struct Storage : testing::Test {
    TemporaryFolder folder;
    std::filesystem::path file = folder.path / "preferences.db";
    PresenterSlot presenter;
};

TEST_F(Storage, AKilledProcessLeavesItsLastSave) {
    const auto saveAndDie = [this] {
        PreferenceStore store(file, presenter);
        store.SetInt("money", 7);
        store.SetString("name", "12");
        store.Save();
        store.SetInt("money", 8);
        raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    const PreferenceStore store(file, presenter);
    EXPECT_EQ(store.GetInt("money"), 7);
    EXPECT_EQ(store.GetString("name"), "12");
    EXPECT_EQ(store.GetInt("name", -1), -1);
}

TEST_F(Storage, DamagedFilesAreKeptAside) {
    for (const std::string number : {"1", "2"}) {
        const std::string rubbish(5000, number[0]);
        WriteWholeFile(file, rubbish);
        {
            PreferenceStore store(file, presenter);
            store.SetInt("money", 3);
            store.Save();
        }
        EXPECT_EQ(ReadWholeFile(file.string() + ".damaged-" + number), rubbish);
        EXPECT_EQ(PreferenceStore(file, presenter).GetInt("money"), 3);
    }
}

TEST_F(Storage, ASaveThatFindsTheDiskFullIsMadeUpByTheNext) {
    {
        PreferenceStore store(file, presenter);
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{0, usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        store.SetInt("money", 5);
        store.Save();
        setrlimit(RLIMIT_FSIZE, &usual);
        store.Save();
    }
    EXPECT_EQ(PreferenceStore(file, presenter).GetInt("money"), 5);
}

TEST_F(Storage, PlayGoesOnWithoutAFolder) {
    PreferenceStore store(folder.path / "missing/preferences.db", presenter);
    store.SetInt("money", 5);
    store.Save();
    EXPECT_EQ(store.GetInt("money"), 5);
}

TEST_F(Storage, ASecondCopyIsRefused) {
    {
        const DataFolder first(folder.path);
        EXPECT_THROW(DataFolder{folder.path}, StartupError);
    }
    EXPECT_NO_THROW(DataFolder{folder.path});
}

}  // namespace
}  // namespace qv
