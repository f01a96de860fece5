/*
 * Runs the whole game against a data folder and checks that the player's progress survives
 * restarts, cloud saves, bad stored values and failing reads. ProgressOfRound makes known values,
 * Apply puts them into the live state, a save and a restart or cloud load follow, and Now collects
 * what came back. The round-trip tests overwrite the live state between save and load, so that a
 * match cannot come from memory. FailingDisk starts from files taken after one clean exit. Further
 * tests cover coins, timers, pooling and audio.
 */
#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "foundation/core/custom_timer.h"
#include "foundation/core/object_pooling.h"
#include "foundation/data/text_manager.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"
#include "platform/device.h"
#include "platform/storage/files.h"
#include "platform/storage/sql.h"
#include "services/games/cloud_record.h"
#include "services/games/gpgs_manager.h"
#include "support/failing_reads.h"
#include "support/game_test.h"

#include <fmt/ranges.h>

namespace qv {
namespace {

using Foundation = GameTest;

// What the player keeps, as the store holds it.
struct Progress {
    SavedData data;
    bool isTutorialComplete = false;
    LanguageTag language = LanguageTag::English;

    bool operator==(const Progress&) const = default;

    static Progress Now() { return {UserData, Globals.IsTutorialComplete, TextManager::GetInstance().SystemLanguage}; }
    void Apply() const {
        UserData = data;
        Globals.IsTutorialComplete = isTutorialComplete;
        TextManager::GetInstance().SystemLanguage = language;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Progress. A field compared by == but left out here would give a mismatch whose two sides print
// alike.
void PrintTo(const Progress& progress, std::ostream* out) {
    const SavedData& data = progress.data;
    *out << fmt::format(
        "fighter {} money {} scores {} fighters {} skills {} stages {} advert '{}' sound {} vibration {} "
        "login {} review {} tutorial {} language {}",
        Index(data.PlayerType), data.Money, data.HighScore, data.PlayerLevel, data.SkillLevel, data.ClearStage,
        data.AdsCoolTime, data.IsOnVolumn, data.IsOnVibrato, data.IsLogin, data.IsShowReview,
        progress.isTutorialComplete, Index(progress.language));
}

// The flag strings and the language list below hold one entry for each round, so more rounds need
// longer ones.
constexpr int kRounds = 3;

// Every number differs from its default and from its neighbours', and changes from round to round, as far as its range
// allows; over the rounds each flag differs from its default at least once, and no two flags change alike.
Progress ProgressOfRound(int round) {
    Progress progress;
    SavedData& data = progress.data;
    data.PlayerType = round == 1 ? PlayerType::Player2 : PlayerType::Player3;
    data.Money = 4'321'000 + round;
    for (int i = 0; i < 3; ++i) {
        data.HighScore[i] = 700'000 + 10 * i + round;
        data.ClearStage[i] = 37 + 21 * i + round;
    }
    for (int i = 0; i < 9; ++i) {
        // The remainder keeps the level within 1 to MaxFighterLevel; the skill level runs from 2
        // to 10.
        data.PlayerLevel[i] = 1 + (i + 1 + 3 * round) % Globals.MaxFighterLevel;
        data.SkillLevel[i] = 2 + (i + round) % 9;
    }
    data.AdsCoolTime = fmt::format("2026/03/0{} 07:08:09 PM", round + 1);
    const auto flag = [round](const char* rounds) { return rounds[round] == 'T'; };
    data.IsOnVolumn = flag("FTT");
    data.IsOnVibrato = flag("TFT");
    data.IsLogin = flag("TTF");
    data.IsShowReview = flag("FFT");
    progress.isTutorialComplete = flag("FTF");
    progress.language = std::array{LanguageTag::Japen, LanguageTag::Korean, LanguageTag::China_bun}[round];
    return progress;
}

TEST_F(Foundation, EveryFieldOfTheProgressOutlivesARestart) {
    Game();
    TextManager::GetInstance();
    for (int round = 0; round < kRounds; ++round) {
        const Progress saved = ProgressOfRound(round);
        saved.Apply();
        ResourceManager::GetInstance().SaveUserData();
        // Blanks the live copy, so that the values found after the restart were read from the
        // store.
        UserData = {};
        Restart();
        EXPECT_EQ(Progress::Now(), saved) << "round " << round;
    }
}

TEST_F(Foundation, EveryFieldOfTheCloudRecordComesBack) {
    Game();
    TextManager::GetInstance();
    for (int round = 0; round < kRounds; ++round) {
        // What the record does not hold stays as it was before the load.
        Progress saved = ProgressOfRound(round);
        saved.Apply();
        const std::string text = WriteCloudRecord();
        // Starts from another round's values, with round 2 wrapping to round 0. What the record
        // carries must then come from the saved round, and the rest, such as the fighter and the
        // language, from this one.
        Progress loaded = ProgressOfRound((round + 1) % kRounds);
        loaded.Apply();
        ASSERT_TRUE(ApplyCloudRecord(text)) << text;
        loaded.data.Money = saved.data.Money;
        loaded.data.HighScore = saved.data.HighScore;
        loaded.data.PlayerLevel = saved.data.PlayerLevel;
        loaded.data.SkillLevel = saved.data.SkillLevel;
        loaded.data.ClearStage = saved.data.ClearStage;
        loaded.isTutorialComplete = saved.isTutorialComplete;
        EXPECT_EQ(Progress::Now(), loaded) << text;

        // The record is bare numbers without names, so their order is the format: changing it
        // would put saved values into the wrong fields. Each number has a comma after it, the last
        // one included.
        std::string inOrder = fmt::format("{},", saved.data.Money);
        const auto append = [&inOrder](std::span<const int> numbers) {
            for (const int number : numbers) inOrder += fmt::format("{},", number);
        };
        append(saved.data.HighScore);
        append(saved.data.PlayerLevel);
        append(saved.data.SkillLevel);
        append(saved.data.ClearStage);
        inOrder += saved.isTutorialComplete ? "1," : "0,";
        EXPECT_EQ(text, inOrder);
    }
}

TEST_F(Foundation, EveryFieldOfTheCloudSaveComesBackInTheNextRun) {
    // The cloud saves open during the intro, so a save or a load has to wait until the game has
    // passed it.
    Game().Wait(3);
    TextManager::GetInstance();
    for (int round = 0; round < kRounds; ++round) {
        const Progress saved = ProgressOfRound(round);
        saved.Apply();
        GpgsManager::GetInstance().SaveGame(false);
        Game().Wait(1);
        Restart().Wait(3);
        ProgressOfRound((round + 1) % kRounds).Apply();
        GpgsManager::GetInstance().LoadGame(false);
        Game().Wait(1);
        const SavedData& data = UserData;
        EXPECT_EQ(data.Money, saved.data.Money) << "round " << round;
        EXPECT_EQ(data.HighScore, saved.data.HighScore) << "round " << round;
        EXPECT_EQ(data.PlayerLevel, saved.data.PlayerLevel) << "round " << round;
        EXPECT_EQ(data.SkillLevel, saved.data.SkillLevel) << "round " << round;
        EXPECT_EQ(data.ClearStage, saved.data.ClearStage) << "round " << round;
        EXPECT_EQ(Globals.IsTutorialComplete, saved.isTutorialComplete) << "round " << round;
    }
}

// The wallet of a load reaches the store by the next frame; the rest of it must not be left behind.
TEST_F(Foundation, ACompletedCloudLoadOutlivesAQuitBeforeTheNextSave) {
    Game().Wait(3);
    TextManager::GetInstance();
    const Progress cloud = ProgressOfRound(0);
    cloud.Apply();
    GpgsManager::GetInstance().SaveGame(false);
    Game().Wait(1);
    // The store now holds round 1 and the cloud round 0. No explicit save follows the load, so the
    // cloud values have to reach the store by themselves before the restart.
    ProgressOfRound(1).Apply();
    ResourceManager::GetInstance().SaveUserData();
    GpgsManager::GetInstance().LoadGame(false);
    Game().Wait(1);
    Restart().Wait(1);
    const auto recorded = [](const SavedData& data, bool isTutorialComplete) {
        return std::make_tuple(data.Money, data.HighScore, data.PlayerLevel, data.SkillLevel, data.ClearStage,
                               isTutorialComplete);
    };
    EXPECT_EQ(recorded(UserData, Globals.IsTutorialComplete), recorded(cloud.data, cloud.isTutorialComplete));
}

TEST_F(Foundation, AStoredFighterIsKeptOnlyWhenItCanBePlayed) {
    Game();
    TextManager::GetInstance();
    using enum PlayerType;
    for (const auto& [stored, loaded] :
         {std::pair{kPlayableFighters - 1, Player3}, {kPlayableFighters, Player1}, {Index(End), Player1}}) {
        Device().preferences.SetInt("player_type", stored);
        Restart();
        EXPECT_EQ(UserData.PlayerType, loaded) << "stored " << stored;
        // The corrected fighter is written back as well. The fallback -9 is no fighter, so a
        // missing key fails the comparison too.
        EXPECT_EQ(Device().preferences.GetInt("player_type", -9), Index(loaded)) << "stored " << stored;
    }
}

TEST_F(Foundation, StoredValuesOutOfRangeAreBroughtIntoRange) {
    Game();
    TextManager::GetInstance();
    const std::pair<const char*, int> stored[] = {{"player_type", -1},   {"money", -5},       {"player_level_1", 99},
                                                  {"skill_level_3", 0},  {"clear_stage0", 0}, {"clear_stage1", 201},
                                                  {"clear_stage2", 200}, {"language", 7}};
    for (const auto& [key, value] : stored) Device().preferences.SetInt(key, value);
    // The game quits before the test opens its database directly, and the block below closes that
    // connection again before the restart.
    Quit();
    {
        // 2 to the power of 40 is too big for an int, so it goes in by SQL. Its low 32 bits are
        // zero: cut to 32 bits it would load as 0, while clamping gives INT_MAX, and 1 for the
        // negative one.
        constexpr std::int64_t kHuge = std::int64_t{1} << 40;
        SqlConnection sql((options.dataFolder / "preferences.db").string(), SqlConnection::Access::ReadWrite);
        sql.Run("REPLACE INTO preferences VALUES ('high_score_2', ?), ('skill_level_5', ?)", {kHuge, -kHuge});
    }
    Restart();
    EXPECT_EQ(UserData.PlayerType, PlayerType::Player1);
    EXPECT_EQ(Device().preferences.GetInt("player_type", -9), 0);
    EXPECT_EQ(UserData.Money, 0);
    EXPECT_EQ(UserData.HighScore[2], INT_MAX);
    EXPECT_EQ(UserData.SkillLevel[5], 1);
    EXPECT_EQ(UserData.PlayerLevel[1], 9);
    EXPECT_EQ(UserData.SkillLevel[3], 1);
    // The three stages have ranges of their own: 0 rises to 1 in the first, 201 stands in the
    // second, and 200 falls to 101 in the third.
    EXPECT_THAT(UserData.ClearStage, testing::ElementsAre(1, 201, 101));
    EXPECT_EQ(TextManager::GetInstance().SystemLanguage, LanguageTag::English);
}

TEST_F(Foundation, TheDetectedLanguageAndTheWalletSurviveAnEarlyExit) {
    options.settings.device.language = "zh_TW";
    Game();
    TextManager::GetInstance();
    UserData.AddMoney(42);
    Game().Frame();
    // The second start sees another device language, so China_bun can come from the stored choice
    // alone. Neither it nor the money was saved explicitly; one frame was enough.
    options.settings.device.language = "fr";
    Restart();
    EXPECT_EQ(TextManager::GetInstance().SystemLanguage, LanguageTag::China_bun);
    EXPECT_EQ(UserData.Money, 42);
}

TEST_F(Foundation, WholeCoinsMoveToTheWalletUpToItsCap) {
    struct Case {
        PlayerType fighter;
        float runCoins;
        int wallet;
        float runCoinsAfter;
        int walletAfter;
    };
    Game();
    Globals.GameQuarnType = Game_QuarnTypeTag::Game_6x6;
    using enum PlayerType;
    // For Player2, 10 whole coins of 10.5 become 30 in the wallet and 0.5 stays; Player1 gives 9
    // for the same 30. In the two capped cases the wallet ends at kMaxMoney and the run keeps its
    // coins. 1e20 does not fit an int, so the cap has to act before any conversion.
    for (const Case& c :
         {Case{Player2, 0.99f, 0, 0.99f, 0}, Case{Player2, 10.5f, 0, 0.5f, 30}, Case{Player1, 10.5f, 0, 1.5f, 30},
          Case{Player2, 3, kMaxMoney - 9, 3, kMaxMoney}, Case{Player2, 1e20f, 5, 1e20f, kMaxMoney}}) {
        UserData.PlayerType = c.fighter;
        UserData.Money = c.wallet;
        Globals.NowMoney = c.runCoins;
        Globals.MoveNowMoneyOfUserMoney();
        EXPECT_FLOAT_EQ(Globals.NowMoney, c.runCoinsAfter);
        EXPECT_EQ(UserData.Money, c.walletAfter);
    }
    // Plain addition would overflow here; the score stops at the largest int.
    Globals.Score = INT_MAX - 1;
    Globals.AddScore(100);
    EXPECT_EQ(Globals.Score, INT_MAX);
}

TEST_F(Foundation, ALongerPeriodLastsOnceAndOvershootIsDropped) {
    Game();
    CustomTimer timer;
    int completions = 0;
    timer.TimerUpdate(GlobalFrames(), [&] { ++completions; });
    timer.Duration = 0.5f;
    timer.DefaultDuration = 0.02f;
    timer.IsLoop = timer.IsUpdate = true;
    Game().Wait(1);
    // The long period ends after 0.5 seconds. At 60 frames a second each period of 0.02 then takes
    // two frames, as the overshoot is dropped, and the 30 frames left hold 15 of them. With the
    // overshoot carried over it would be about 25.
    EXPECT_EQ(completions, 1 + 15);
}

TEST_F(Foundation, AtTimeScale0OnlyAnUnscaledTimerRuns) {
    Game();
    for (const bool isUnscaled : {false, true}) {
        CustomTimer timer;
        int completions = 0;
        timer.TimerUpdate(GlobalFrames(), [&] { ++completions; });
        timer.Duration = timer.DefaultDuration = 0.1f;
        timer.IsUnscaled = isUnscaled;
        timer.IsLoop = timer.IsUpdate = true;
        Time::SetScale(0);
        Game().Wait(0.5f);
        Time::SetScale(1);
        EXPECT_EQ(completions, isUnscaled ? 5 : 0) << isUnscaled;
    }
}

TEST_F(Foundation, APooledCopyComesBackCleanAndOnlyOnce) {
    Game();
    ObjectPooling<Component> pool(Object::Create("pool"), {"copy", {}});
    Component& first = pool.Rent();
    first.Self().SetLocalScale(5);
    After(first.Use(), 0.1f, [] { FAIL() << "a timer outlived its use"; });
    const Rented<Component> firstUse(first);
    pool.Return(first);
    // A second return of the same use must not put the copy in twice, or the two rents below would
    // hand one object to two users.
    pool.Return(first);
    EXPECT_FALSE(firstUse);
    EXPECT_EQ(&pool.Rent(), &first);
    EXPECT_TRUE(Rented<Component>(first));
    EXPECT_FALSE(firstUse) << "a handle on one use stays false when the copy is rented again";
    EXPECT_NE(&pool.Rent(), &first);
    EXPECT_EQ(first.Self().LocalScale(), Vec3(1));
    // Runs past the 0.1 seconds of the timer above, which would fail the test had the return not
    // cancelled it.
    Game().Wait(0.2f);
}

TEST_F(Foundation, UnPauseResumesOnlyWhatWasPlaying) {
    using enum AudioSourceType;
    Game();
    AudioManager& audio = AudioManager::GetInstance();
    audio.Play(AUDIOSRC_LOW_VOLUMN, AudioType::AUDIO_UFO_MOVE, true);
    audio.Pause();
    // The second pause finds nothing playing and must not forget what the first one stopped.
    audio.Pause();
    EXPECT_FALSE(audio.IsPlaying(AUDIOSRC_LOW_VOLUMN));
    audio.UnPause();
    EXPECT_TRUE(audio.IsPlaying(AUDIOSRC_LOW_VOLUMN));
    EXPECT_FALSE(audio.IsPlaying(AUDIOSRC_EFFECT1));
}

// The player's progress, in the preferences and in a cloud save, as the game left it at its last exit.
struct FailingDisk : GameTest {
    // Members are initialized before this body runs, so saved is ready although it is declared
    // further down. The game quits before the files are read, so that they show the state after a
    // finished exit.
    FailingDisk() {
        Game().Wait(kStartUpSeconds);
        saved.Apply();
        ResourceManager::GetInstance().SaveUserData();
        GpgsManager::GetInstance().SaveGame(false);
        Game().Wait(1);
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder)) {
            files.emplace_back(entry.path(), *ReadWholeFile(entry.path()));
        }
    }

    void PutBack() {
        std::filesystem::remove_all(options.dataFolder);
        std::filesystem::create_directory(options.dataFolder);
        for (const auto& [path, bytes] : files) WriteWholeFile(path, bytes);
    }

    // What a start had: whether the progress was whole, and whether anything was set aside or reported.
    struct Start {
        bool isWhole = false;
        bool isSetAside = false;
        bool isReported = false;
        bool operator==(const Start&) const = default;
    };

    // Progress is compared while the game still runs, and the folder is searched after it has
    // quit. The files stay as this launch left them, so a second Launch without PutBack shows what
    // the first did to them.
    Start Launch() {
        Game().Wait(kStartUpSeconds);
        Start start{.isWhole = Progress::Now() == saved, .isReported = !TakeErrors().empty()};
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder)) {
            start.isSetAside |= entry.path().string().find(".damaged-") != std::string::npos;
        }
        return start;
    }

    // Through the intro, which signs in and so opens the cloud saves.
    static constexpr float kStartUpSeconds = 3;

    const Progress saved = ProgressOfRound(0);
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    FailingReads disk;
};

void PrintTo(const FailingDisk::Start& start, std::ostream* out) {
    *out << (start.isWhole ? "whole" : "lost") << (start.isSetAside ? ", set aside" : "")
         << (start.isReported ? ", reported" : "");
}

TEST_F(FailingDisk, OneFailedReadAnywhereInTheStartUpLosesNothing) {
    PutBack();
    disk.Reset();
    ASSERT_EQ(Launch(), Start{.isWhole = true});
    // The undisturbed start tells how many reads there are, and the loop then fails them one at a
    // time.
    const int reads = disk.Reads();
    for (int read = 1; read <= reads; ++read) {
        PutBack();
        disk.Reset();
        disk.Fail(read);
        EXPECT_EQ(Launch(), Start{.isWhole = true}) << "read " << read << " of " << reads;
        disk.Fail(0);
        // No PutBack in between: the files are those the failed start left, which catches damage
        // that appears one start later.
        EXPECT_EQ(Launch(), Start{.isWhole = true}) << "the start after read " << read << " failed";
    }
}

TEST_F(FailingDisk, ADiskThatFailsEveryReadIsPlayedOnWithTheNoticeAndLeftAsItIs) {
    PutBack();
    disk.Fail(1, FailingReads::kForGood);
    EXPECT_TRUE(Game().WaitUntil([] { return Shows("Progress could not be saved."); }, kStartUpSeconds));
    Do("tap 360 640; wait 2");
    ResourceManager::GetInstance().SaveUserData();
    Quit();
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
    for (const auto& [path, bytes] : files) {
        if (path.extension() != ".db") continue;
        // Neither the play, the save nor the exit may write over databases that could not be read.
        EXPECT_EQ(ReadWholeFile(path), bytes) << path;
    }
    disk.Fail(0);
    EXPECT_EQ(Launch(), Start{.isWhole = true});
}

}  // namespace
}  // namespace qv
