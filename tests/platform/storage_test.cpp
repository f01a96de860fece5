#include "platform/presenter.h"
#include "platform/startup_error.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "playtest/temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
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

// Every save writes one number under thirty keys, and `saved` tells the last that returned.
TEST_F(Storage, KillsAtRandomMomentsAroundSavesLeaveAWholeSave) {
    constexpr int kKeys = 30;
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& saved = *new (shared) std::atomic<int>(0);
    for (int round = 0; round < 200; ++round) {
        const int before = saved;
        const pid_t child = fork();
        if (child == 0) {
            for (PreferenceStore store(file, presenter);; ++saved) {
                for (int key = 0; key < kKeys; ++key) store.SetInt(std::to_string(key), saved + 1);
                store.Save();
            }
        }
        // Three in four are killed among their saves, the others while they open the file.
        while (round % 4 != 0 && saved == before) usleep(100);
        usleep(round * 37 % 3000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const PreferenceStore store(file, presenter);
        const int found = store.GetInt("0");
        ASSERT_TRUE(found == saved || found == saved + 1) << found << " after save " << saved;
        for (int key = 1; key < kKeys; ++key) ASSERT_EQ(store.GetInt(std::to_string(key)), found);
        saved = found;
    }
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
