#include "platform/log.h"
#include "platform/presenter.h"
#include "platform/startup_error.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "playtest/temporary_folder.h"
#include "support/failing_files.h"
#include "support/failing_reads.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace qv {
namespace {

struct Notices final : Presenter {
    void ShowAdvert(AdvertCard) override {}
    void ShowLeaderboard(const std::vector<LeaderboardRow>&) override {}
    void ShowAchievements(const std::vector<AchievementRow>&) override {}
    void ShowUnlocked(const AchievementRow&) override {}
    void ShowNotice(Notice notice) override { shown.push_back(notice); }

    std::vector<Notice> shown;
};

bool Freeze(const std::filesystem::path& path, bool isFrozen) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    int flags = 0;
    bool isDone = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = isFrozen ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    isDone = isDone && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    close(file);
    return isDone;
}

// Takes from this process the superuser's power to pass over the modes of files and folders, so that they bind it as
// they bind an ordinary user.
void ObeyFileModes() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    syscall(SYS_capget, &header, rights.data());
    rights[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
    syscall(SYS_capset, &header, rights.data());
}

struct Storage : testing::Test {
    Storage() { presenter.Attach(&notices); }
    ~Storage() override { presenter.Attach(nullptr); }

    std::string Wal() const { return file.string() + "-wal"; }
    // The database, its log and their folder, read-only even for root; false, and left as they were, where the file
    // system cannot make them so.
    bool FreezeFolder() const {
        for (const auto& path : {file, std::filesystem::path(Wal()), folder.path}) {
            if (Freeze(path, true)) continue;
            ThawFolder();
            return false;
        }
        return true;
    }
    void ThawFolder() const {
        for (const auto& path : {file, std::filesystem::path(Wal()), folder.path}) Freeze(path, false);
    }
    bool IsAnySetAside() const {
        return std::filesystem::exists(file.string() + ".damaged-1") || std::filesystem::exists(Wal() + ".damaged-1");
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path / "preferences.db";
    Notices notices;
    PresenterSlot presenter;
};

// Forty keys whose last save is still in the log, as a killed process leaves them, among notes that the file asks to be
// held in a page cache too small for them, so that the store's own reading of its keys goes to the disk.
struct StorageOnAFailingDisk : Storage {
    static constexpr int kKeys = 40;

    StorageOnAFailingDisk() {
        {
            constexpr int kNotes = 100;
            SqlConnection sql(file.string(), SqlConnection::Access::ReadWrite);
            sql.RunScript(
                "PRAGMA default_cache_size = 10; PRAGMA journal_mode = WAL;"
                "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
            for (int note = 0; note < kNotes; ++note) {
                sql.Run("INSERT INTO preferences VALUES (?, ?)", {fmt::format("note_{}", note), std::string(400, 'n')});
            }
            for (const int round : {-1, 0}) {
                for (int key = 0; key < kKeys; ++key) {
                    sql.Run("REPLACE INTO preferences VALUES (?, ?)", {Key(key), std::int64_t{ValueOf(key) + round}});
                }
                if (round < 0) sql.RunScript("PRAGMA wal_checkpoint(TRUNCATE)");
            }
        }
        std::filesystem::remove(file.string() + "-shm");
        database = *ReadWholeFile(file);
        log = *ReadWholeFile(Wal());
    }

    // The reads that a start makes until the store is loaded.
    int ReadsOfAStart() {
        PutBack();
        disk.Reset();
        const PreferenceStore store(file, presenter);
        return disk.Reads();
    }

    static std::string Key(int key) { return "level_" + std::to_string(key); }
    static int ValueOf(int key) { return 1000 + key; }

    void PutBack() {
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directory(folder.path);
        WriteWholeFile(file, database);
        WriteWholeFile(Wal(), log);
        notices.shown.clear();
    }

    // How many of the keys hold their saved value.
    static int Intact(const PreferenceStore& store) {
        int intact = 0;
        for (int key = 0; key < kKeys; ++key) intact += store.GetInt(Key(key)) == ValueOf(key) ? 1 : 0;
        return intact;
    }

    std::string database;
    std::string log;
    FailingReads disk;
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

// A fault that passes fails only the saves made while it lasts, with its reason in the log; the next save stores all.
TEST_F(Storage, ASaveThatFailsForAWhileIsMadeUpByTheNext) {
    const std::filesystem::path data = folder.path / "data";
    const std::filesystem::path inData = data / file.filename();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    struct Fault {
        const char* name;
        std::function<void()> begin;
        std::function<void()> end;
        const char* reason;
    };
    const Fault faults[] = {
        {"a folder that may not be looked into", [&] { chmod(data.c_str(), 0); }, [&] { chmod(data.c_str(), 0755); },
         "Permission denied"},
        {"a folder removed that may not be made again",
         [&] { std::filesystem::remove_all(data), chmod(folder.path.c_str(), 0555); },
         [&] { chmod(folder.path.c_str(), 0755); }, "Permission denied"},
        {"a file removed on a full disk",
         [&] { std::filesystem::remove_all(data), std::signal(SIGXFSZ, SIG_IGN), setrlimit(RLIMIT_FSIZE, &full); },
         [&] { setrlimit(RLIMIT_FSIZE, &usual); }, "disk I/O error"},
    };
    for (const Fault& fault : faults) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directory(data);
        const auto play = [&] {
            ObeyFileModes();
            // Kept here, since a full disk refuses the standard error's file too.
            std::string log;
            ObserveLog([&](LogLevel, std::string_view line) { log.append(line).append("\n"); });
            {
                PreferenceStore store(inData, presenter);
                store.SetInt("money", 7);
                store.Save();
                fault.begin();
                store.SetInt("money", 8);
                store.Save();
                fault.end();
                store.SetInt("level", 2);
                store.Save();
            }
            const PreferenceStore next(inData, presenter);
            const bool isKept = next.GetInt("money") == 8 && next.GetInt("level") == 2;
            const bool isToldOnce = notices.shown == std::vector{Notice::SaveFailed};
            const bool isNamed = log.find(fault.reason) != std::string::npos;
            const bool isReplaced = log.find("taken its place") != std::string::npos;
            std::fputs(log.c_str(), stderr);
            _exit(isKept && isToldOnce && isNamed && !isReplaced ? 0 : 1);
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(0), "") << fault.name;
    }
}

TEST_F(Storage, PlayGoesOnWithoutAFolder) {
    PreferenceStore store(folder.path / "missing/preferences.db", presenter);
    store.SetInt("money", 5);
    store.Save();
    EXPECT_EQ(store.GetInt("money"), 5);
}

TEST_F(StorageOnAFailingDisk, OneFailedReadAtStartUpIsTriedAgainAndLosesNothing) {
    const int reads = ReadsOfAStart();
    ASSERT_GT(reads, 3);
    for (int read = 1; read <= reads; ++read) {
        PutBack();
        disk.Reset();
        disk.Fail(read);
        {
            PreferenceStore store(file, presenter);
            ASSERT_EQ(disk.Failures(), 1) << "read " << read;
            EXPECT_EQ(Intact(store), kKeys) << "read " << read;
            store.SetInt("later", read);
            store.Save();
        }
        disk.Fail(0);
        const PreferenceStore store(file, presenter);
        EXPECT_EQ(Intact(store), kKeys) << "read " << read;
        EXPECT_EQ(store.GetInt("later"), read) << "read " << read;
        EXPECT_FALSE(IsAnySetAside()) << "read " << read;
        EXPECT_THAT(notices.shown, testing::IsEmpty()) << "read " << read;
    }
}

// From the read at which the disk starts to fail, for good or for a run of reads that outlasts the store's tries and
// then mends, either the store has all it needs and plays on saving, or it plays on without saving and with the notice.
TEST_F(StorageOnAFailingDisk, ALastingReadFaultPlaysOnWithTheNoticeAndLeavesTheFilesAsTheyAre) {
    const int reads = ReadsOfAStart();
    constexpr int kRunOfFailures = 3;
    for (const int run : {FailingReads::kForGood, kRunOfFailures}) {
        int failedStarts = 0;
        for (int read = 1; read <= reads; ++read) {
            PutBack();
            disk.Reset();
            disk.Fail(read, run);
            bool isLoaded = false;
            {
                PreferenceStore store(file, presenter);
                isLoaded = Intact(store) == kKeys;
                store.SetInt(Key(0), 1);
                store.Save();
                EXPECT_EQ(store.GetInt(Key(0)), 1) << "read " << read << ", run " << run;
            }
            disk.Fail(0);
            const PreferenceStore next(file, presenter);
            const bool isSaved = next.GetInt(Key(0)) == 1;
            EXPECT_EQ(Intact(next), isSaved ? kKeys - 1 : kKeys) << "read " << read << ", run " << run;
            EXPECT_TRUE(isLoaded || !isSaved) << "read " << read << ", run " << run;
            EXPECT_EQ(notices.shown.size(), isSaved ? 0 : 1) << "read " << read << ", run " << run;
            EXPECT_FALSE(IsAnySetAside()) << "read " << read << ", run " << run;
            failedStarts += isLoaded ? 0 : 1;
        }
        EXPECT_GT(failedStarts, 0) << "run " << run;
    }
}

TEST_F(Storage, EverySaveIsInTheFileItself) {
    PreferenceStore store(file, presenter);
    for (int money = 1; money <= 3; ++money) {
        store.SetInt("money", money);
        store.Save();
        const std::filesystem::path copy = folder.path / "copy.db";
        WriteWholeFile(copy, *ReadWholeFile(file));
        EXPECT_EQ(PreferenceStore(copy, presenter).GetInt("money"), money);
        SqlConnection readOnly(file.string(), SqlConnection::Access::Frozen);
        EXPECT_EQ(readOnly.Run("SELECT value FROM preferences WHERE key = 'money'").at(0).Integer(0), money);
    }
}

TEST_F(Storage, AFileRemovedWhileInUseIsWrittenAnewAndOneInItsPlaceIsLeftAlone) {
    for (const bool isReplaced : {false, true}) {
        notices.shown.clear();
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directory(folder.path);
        PreferenceStore store(file, presenter);
        store.SetInt("money", 7);
        store.Save();
        std::filesystem::remove(file);
        std::filesystem::remove(Wal());
        if (isReplaced) WriteWholeFile(file, "the player's own");
        store.SetInt("level", 2);
        store.Save();

        if (isReplaced) {
            EXPECT_EQ(ReadWholeFile(file), "the player's own");
            EXPECT_THAT(notices.shown, testing::ElementsAre(Notice::SaveFailed));
            continue;
        }
        const std::filesystem::path copy = folder.path / "copy.db";
        WriteWholeFile(copy, ReadWholeFile(file).value_or(""));
        const PreferenceStore copied(copy, presenter);
        EXPECT_EQ(copied.GetInt("money"), 7);
        EXPECT_EQ(copied.GetInt("level"), 2);
        EXPECT_THAT(notices.shown, testing::IsEmpty());
    }
}

// Made unchangeable even for the superuser, as a read-only disk is; false where the file system cannot.
TEST_F(Storage, AReadOnlyFolderShowsTheLastSaveOfAKilledProcess) {
    const auto saveAndDie = [this] {
        PreferenceStore store(file, presenter);
        for (int money = 1; money <= 3; ++money) {
            store.SetInt("money", money);
            store.Save();
        }
        raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    if (!FreezeFolder()) GTEST_SKIP() << "this file system cannot make the data folder read-only";
    {
        PreferenceStore store(file, presenter);
        EXPECT_EQ(store.GetInt("money"), 3);
        store.SetInt("money", 4);
        store.Save();
    }
    ThawFolder();
    EXPECT_THAT(notices.shown, testing::ElementsAre(Notice::SaveFailed));
    EXPECT_EQ(PreferenceStore(file, presenter).GetInt("money"), 3);
}

TEST_F(StorageOnAFailingDisk, AReadOnlyFolderShowsTheSaveInALogThatAnEarlierRunLeftUnmerged) {
    PutBack();
    if (!FreezeFolder()) GTEST_SKIP() << "this file system cannot make the data folder read-only";
    const int intact = Intact(PreferenceStore(file, presenter));
    ThawFolder();
    EXPECT_EQ(intact, kKeys);
    EXPECT_EQ(ReadWholeFile(file), database);
    EXPECT_EQ(ReadWholeFile(Wal()), log);
}

// Another user of the machine can name a folder of the shared temporary one before this process makes it.
TEST_F(StorageOnAFailingDisk, ReadingAnUnmergedLogFromAReadOnlyFolderTouchesNoFolderMadeByAnother) {
    PutBack();
    const std::filesystem::path foreign =
        std::filesystem::temp_directory_path() / fmt::format("quarn-vexmere-{}", getpid());
    std::filesystem::create_directories(foreign);
    const std::filesystem::path victim = folder.path / "the player's own.txt";
    WriteWholeFile(victim, "kept");
    WriteWholeFile(foreign / "theirs", "kept");
    std::filesystem::create_symlink(victim, foreign / file.filename());
    if (!FreezeFolder()) GTEST_SKIP() << "this file system cannot make the data folder read-only";
    const int intact = Intact(PreferenceStore(file, presenter));
    ThawFolder();
    EXPECT_EQ(intact, kKeys);
    EXPECT_EQ(ReadWholeFile(victim), "kept");
    EXPECT_EQ(ReadWholeFile(foreign / "theirs"), "kept");
    std::filesystem::remove_all(foreign);
}

TEST_F(Storage, AFolderRemovedOrMovedWhileInUseIsMadeAgainWithAllThatWasSaved) {
    const std::filesystem::path moved = folder.path.string() + "-moved";
    for (const bool isMoved : {false, true}) {
        notices.shown.clear();
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directory(folder.path);
        {
            PreferenceStore store(file, presenter);
            store.SetInt("money", 7);
            store.Save();
            if (isMoved) std::filesystem::rename(folder.path, moved);
            if (!isMoved) std::filesystem::remove_all(folder.path);
            store.SetInt("level", 2);
            store.Save();
            store.SetInt("level", 3);
            store.Save();
        }
        std::filesystem::remove_all(moved);
        const PreferenceStore next(file, presenter);
        EXPECT_EQ(next.GetInt("money"), 7) << (isMoved ? "moved" : "removed");
        EXPECT_EQ(next.GetInt("level"), 3) << (isMoved ? "moved" : "removed");
        EXPECT_THAT(notices.shown, testing::IsEmpty()) << (isMoved ? "moved" : "removed");
    }
}

// The log of another database reads over the player's pages as a whole database that lacks the store's table, or,
// where that database had merged its log once and then written on, as pages that do not make a whole. Either way the
// player's file holds every save, and is read without it; the log is kept as it was.
TEST_F(Storage, AForeignLogIsSetAsideAndThePlayersFileIsKept) {
    const std::vector<std::pair<std::string, const char*>> strangers = {
        {"never merged", "PRAGMA journal_mode = WAL; CREATE TABLE notes (text); INSERT INTO notes VALUES ('theirs')"},
        {"merged once",
         "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE a (x); CREATE TABLE b (x);"
         "CREATE TABLE c (x); PRAGMA wal_checkpoint(TRUNCATE); CREATE TABLE d (x)"},
    };
    for (const auto& [kind, script] : strangers) {
        SCOPED_TRACE(kind);
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directory(folder.path);
        notices.shown.clear();
        {
            PreferenceStore store(file, presenter);
            store.SetInt("money", 12345);
            store.SetInt("clear_stage0", 37);
            store.Save();
        }
        const std::filesystem::path other = folder.path / "other.db";
        {
            SqlConnection sql(other.string(), SqlConnection::Access::ReadWrite);
            sql.RunScript(script);
            WriteWholeFile(Wal(), *ReadWholeFile(other.string() + "-wal"));
        }
        const std::string strangers = *ReadWholeFile(Wal());
        // Where the log cannot be set aside, the file is still read without it, and nothing is written.
        if (FreezeFolder()) {
            EXPECT_EQ(PreferenceStore(file, presenter).GetInt("money", -1), 12345);
            ThawFolder();
            EXPECT_THAT(notices.shown, testing::ElementsAre(Notice::SaveFailed));
            notices.shown.clear();
        }
        {
            PreferenceStore store(file, presenter);
            EXPECT_EQ(store.GetInt("money", -1), 12345);
            EXPECT_EQ(store.GetInt("clear_stage0", -1), 37);
            store.SetInt("money", 12346);
            store.Save();
        }
        EXPECT_THAT(notices.shown, testing::ElementsAre(Notice::SaveDamaged));
        EXPECT_EQ(ReadWholeFile(Wal() + ".damaged-1"), strangers);
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
        const PreferenceStore next(file, presenter);
        EXPECT_EQ(next.GetInt("money"), 12346);
        EXPECT_EQ(next.GetInt("clear_stage0"), 37);
        EXPECT_THAT(notices.shown, testing::SizeIs(1));
    }
}

// A fault that the file has by itself, beside a log of its own that a killed process left, is no fault of the log's:
// the two are set aside together.
TEST_F(Storage, AFileDamagedByItselfGoesAsideWithItsOwnLog) {
    const auto writeAndDie = [this] {
        SqlConnection sql(file.string(), SqlConnection::Access::ReadWrite);
        sql.RunScript(
            "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
            "CREATE TABLE preferences (key TEXT PRIMARY KEY) WITHOUT ROWID; PRAGMA wal_checkpoint(TRUNCATE);"
            "INSERT INTO preferences VALUES ('money')");
        raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    ASSERT_GT(std::filesystem::file_size(Wal()), 0u);
    EXPECT_EQ(PreferenceStore(file, presenter).GetInt("money", -1), -1);
    EXPECT_THAT(notices.shown, testing::ElementsAre(Notice::SaveDamaged));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1-wal"));
    EXPECT_FALSE(std::filesystem::exists(Wal() + ".damaged-1"));
}

// A later version that adds a table finds it missing from every file, with or without a log that a killed process left.
TEST_F(Storage, ATableAddedLaterIsMadeAndTheFileKept) {
    constexpr char kWithATableMore[] = R"(
        CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS medals (name TEXT PRIMARY KEY) WITHOUT ROWID;
        SELECT key, value, name FROM preferences, medals LIMIT 0)";
    for (const bool isKilled : {false, true}) {
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directory(folder.path);
        const auto save = [this, isKilled] {
            PreferenceStore store(file, presenter);
            store.SetInt("money", 7);
            store.Save();
            if (isKilled) raise(SIGKILL);
        };
        SCOPED_TRACE(isKilled ? "killed" : "closed");
        if (isKilled) {
            EXPECT_EXIT(save(), testing::KilledBySignal(SIGKILL), "");
        } else {
            save();
        }
        {
            Database later(file, kWithATableMore, presenter);
            const auto money = later.Read("SELECT value FROM preferences WHERE key = 'money'");
            ASSERT_TRUE(money && money->size() == 1);
            EXPECT_EQ(money->front().Integer(0), 7);
            EXPECT_TRUE(later.Write([](SqlConnection& sql) { sql.RunScript("INSERT INTO medals VALUES ('gold')"); }));
        }
        EXPECT_EQ(PreferenceStore(file, presenter).GetInt("money", -1), 7);
        EXPECT_FALSE(IsAnySetAside());
        EXPECT_THAT(notices.shown, testing::IsEmpty());
    }
}

// A pipe in place of the file or its log would stall the store's first read, or the read-only copy's opening. In place
// of the log it leaves the file, which holds every save, to be read.
TEST_F(Storage, APipeInPlaceOfTheFileIsRefusedAndPlayGoesOn) {
    constexpr unsigned kSecondsOfAStall = 10;
    for (const std::string& name : {file.string(), Wal()}) {
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directory(folder.path);
        const int saved = name == Wal() ? 3 : 0;
        if (saved) {
            PreferenceStore store(file, presenter);
            store.SetInt("money", saved);
            store.Save();
        }
        ASSERT_EQ(mkfifo(name.c_str(), 0600), 0);
        const auto play = [&] {
            alarm(kSecondsOfAStall);
            PreferenceStore store(file, presenter);
            const bool isRead = store.GetInt("money") == saved;
            store.SetInt("money", 5);
            store.Save();
            const bool isRefused = notices.shown == std::vector{Notice::SaveFailed};
            _exit(isRead && store.GetInt("money") == 5 && isRefused ? 0 : 1);
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(0), "no regular file") << name;
        EXPECT_TRUE(std::filesystem::is_fifo(name)) << name;
    }
}

TEST_F(Storage, AWholeFileNeverWaitsOnAPipe) {
    constexpr unsigned kSecondsOfAStall = 10;
    const std::filesystem::path picture = folder.path / "picture.png";
    for (const auto& pipe : {picture, std::filesystem::path(picture.string() + ".partial")}) {
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directory(folder.path);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        const auto readAndWrite = [&] {
            alarm(kSecondsOfAStall);
            const bool isRefused = !ReadWholeFile(pipe);
            const bool isWritten = WriteWholeFile(picture, "png") && ReadWholeFile(picture) == "png";
            _exit(isRefused && isWritten ? 0 : 1);
        };
        EXPECT_EXIT(readAndWrite(), testing::ExitedWithCode(0), "") << pipe;
    }
}

// A file cut while it is read ends before the size that it was found to have, and a close that fails may have lost what
// was written: neither is taken for a whole file, and the file that was there is left as it was.
TEST_F(Storage, AWholeFileIsNoneWhenItsReadEndsEarlyOrItsCloseFails) {
    constexpr unsigned kSecondsOfAStall = 10;
    const std::filesystem::path picture = folder.path / "picture.png";
    WriteWholeFile(picture, "the player's own");
    const auto readCut = [&] {
        alarm(kSecondsOfAStall);
        FailingFiles disk;
        disk.CutReadsAfter(4);
        _exit(ReadWholeFile(picture) ? 1 : 0);
    };
    EXPECT_EXIT(readCut(), testing::ExitedWithCode(0), "");
    {
        FailingFiles disk;
        disk.FailCloses();
        EXPECT_FALSE(WriteWholeFile(picture, "png"));
    }
    EXPECT_EQ(ReadWholeFile(picture), "the player's own");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

// Gives an environment variable a value, or none, while it lives.
struct Variable {
    Variable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

    const char* name;
    std::optional<std::string> before;
};

TEST(DataFolder, WithoutHomeItIsUnderTheHomeFolderOfTheUserDatabase) {
    const passwd* user = getpwuid(getuid());
    if (!user || !std::filesystem::path(user->pw_dir).is_absolute()) GTEST_SKIP() << "this user has no home folder";
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative"}) {
        const Variable noHome("HOME", home);
        const Variable noData("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(DefaultDataFolder(), std::filesystem::path(user->pw_dir) / ".local/share/quarn-vexmere")
            << (home ? home : "unset");
    }
}

TEST_F(Storage, NumbersBeyondTheIntegerRangeAreClamped) {
    {
        PreferenceStore store(file, presenter);
        store.SetInt("money", 0);
        store.Save();
    }
    {
        SqlConnection sql(file.string(), SqlConnection::Access::ReadWrite);
        sql.Run("REPLACE INTO preferences VALUES ('high', ?), ('low', ?)",
                {std::int64_t{1} << 40, -(std::int64_t{1} << 40)});
    }
    const PreferenceStore store(file, presenter);
    EXPECT_EQ(store.GetInt("high"), INT_MAX);
    EXPECT_EQ(store.GetInt("low"), INT_MIN);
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
