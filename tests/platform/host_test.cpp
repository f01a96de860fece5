/*
 * Runs the simulated host against a temporary folder and checks saved games, scores, adverts,
 * links and damaged data folders, followed by small tests of the letterbox, locale names and the
 * offscreen canvas. The Host fixture is also the presenter, so what the platform wants to show
 * lands in its fields for the tests to read. Answers to requests arrive through Poll, so a test
 * polls before it looks at them. Restart builds a new host over the same folder, so whatever the
 * new one knows came from the files.
 */
#include "platform/desktop/letterbox.h"
#include "platform/desktop/offscreen_canvas.h"
#include "platform/locale.h"
#include "playtest/simulated_host.h"
#include "playtest/temporary_folder.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

struct Host : testing::Test, Presenter {
    Host() { Restart(); }

    // The new host has a new core, so the presenter must be attached and the player signed in
    // again. The recorded fields are not cleared, and a test sees what both runs announced.
    void Restart() {
        host.reset();
        host.emplace(folder.path).core.presenter.Attach(this);
        Device().games.Activate({.savedGames = true});
        Device().games.Authenticate({});
        Device().Poll();
    }

    SavedGameMetadata OpenSave() {
        SavedGameMetadata opened;
        Device().games.OpenSavedGame("save", [&](auto, const auto& metadata) { opened = metadata; });
        Device().Poll();
        return opened;
    }

    void ShowAdvert(AdvertCard shown) override { card = shown; }
    void ShowLeaderboard(const std::vector<LeaderboardRow>& rows) override { ranking = rows; }
    void ShowAchievements(const std::vector<AchievementRow>&) override {}
    void ShowUnlocked(const AchievementRow& row) override { unlocked += row.key; }
    void ShowNotice(Notice notice) override { notices.push_back(notice); }

    // Declared before the host, so the folder is still there while the host is destroyed.
    TemporaryFolder folder;
    std::optional<SimulatedHost> host;
    AdvertCard card;
    std::vector<LeaderboardRow> ranking;
    std::string unlocked;
    std::vector<Notice> notices;
};

TEST_F(Host, PlayedTimeSettlesOnlyTrueConflicts) {
    using std::chrono::hours;
    Device().games.CommitSavedGame(OpenSave(), {hours(23)}, "evening", {});
    const SavedGameMetadata stale = OpenSave();
    Device().games.CommitSavedGame(stale, {hours(8)}, "morning", {});
    // "morning" replaced "evening" despite 8 hours against 23, because its metadata was current
    // and there was no conflict. Now the same metadata is out of date, so played time decides, and
    // 8 hours beat 7.
    Device().games.CommitSavedGame(stale, {hours(7)}, "rival", {});
    Restart();
    std::string bytes;
    Device().games.ReadSavedGame(OpenSave(), [&](auto, const std::string& stored) { bytes = stored; });
    Device().Poll();
    EXPECT_EQ(bytes, "morning");
}

TEST_F(Host, BestScoreAndAchievementStepsOutliveTheRun) {
    // The later 5 must not replace 700'000, which puts the player second of ten in the ranking
    // below.
    for (const int score : {700'000, 5}) Device().games.ReportScore(score, "leaderboard_ranking", {});
    Device().games.IncrementAchievement("achievement_20", 99);
    Restart();
    EXPECT_EQ(unlocked, "");
    // The 99 steps from before the restart have to count, as two alone would not unlock it. Since
    // keys are appended to unlocked, a second announcement would show up as a doubled key.
    for (int i = 0; i < 2; ++i) Device().games.IncrementAchievement("achievement_20", 1);
    EXPECT_EQ(unlocked, "achievement_20");
    Device().games.ShowLeaderboard();
    ASSERT_EQ(ranking.size(), 10u);
    EXPECT_TRUE(ranking[1].isPlayer);
}

TEST_F(Host, ARewardedCardClosedEarlyPaysNothing) {
    RewardedVideo& video = Device().adverts.SharedRewardedVideo();
    std::string heard;
    video.OnRewarded = [&](const auto&) { heard += "paid "; };
    video.OnClosed = [&] { heard += "closed "; };
    for (const bool watchedToEnd : {false, true}) {
        video.Load({}, "");
        Device().Poll();
        video.Show();
        card.onClosed(watchedToEnd);
        Device().Poll();
    }
    // The first round is closed early and gives just "closed". The second is watched to the end
    // and gives "paid" before "closed", so the reward has to come first.
    EXPECT_EQ(heard, "closed paid closed ");
}

TEST_F(Host, OnlyWebAddressesReachTheBrowser) {
    Device().links.Open("market://details?id=a");
    Device().links.Open("file:///etc/passwd");
    host->core.settings.addresses.storePage = "https://store.example/{0}";
    // The id takes the place of {0} with its slash and space encoded, so it stays one part of the
    // path and cannot climb out of it.
    Device().links.Open("market://details?id=../a b");
    EXPECT_EQ(notices, (std::vector{Notice::NoAddress, Notice::LinkFailed}));
    ASSERT_EQ(host->links.opened.size(), 1u);
    EXPECT_EQ(host->links.opened[0], "https://store.example/..%2Fa%20b");
}

// The stores play on as without their file, and the analytics drop their events, with the refusal in the log.
TEST_F(Host, APipeInPlaceOfAFileOfTheDataFolderStallsNothing) {
    constexpr unsigned kSecondsOfAStall = 10;
    for (const std::string name : {"preferences.db", "games.db", "analytics.jsonl"}) {
        host.reset();
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directory(folder.path);
        ASSERT_EQ(mkfifo((folder.path / name).c_str(), 0600), 0);
        const auto play = [this] {
            // Opening a pipe can block until someone opens its other end. The alarm's signal then
            // kills the process, which is not an exit with code 0, so a stall becomes a failure
            // instead of a hang.
            alarm(kSecondsOfAStall);
            Restart();
            for (int event = 0; event < 2; ++event) Device().analytics.LogEvent("stage_clear", {});
            Device().preferences.SetInt("money", 5);
            Device().preferences.Save();
            _exit(Device().preferences.GetInt("money") == 5 ? 0 : 1);
        };
        // play runs in a child process, so the alarm and _exit do not touch the test program. The
        // pattern is matched against what the child writes to its error stream.
        EXPECT_EXIT(play(), testing::ExitedWithCode(0), name + ".* is no regular file") << name;
        EXPECT_TRUE(std::filesystem::is_fifo(folder.path / name)) << name;
    }
}

TEST(Letterbox, InputFollowsThePictureOnADenseDisplay) {
    const Letterbox box({720, 1280}, {1000, 320}, {2000, 640});
    // The height limits the scale to 640 / 1280 = 0.5, so the picture is 360 wide and starts at
    // (2000 - 360) / 2 = 820.
    EXPECT_EQ(box.Viewport(), (PixelRect{820, 0, 360, 640}));
    // Input comes in window units, half as dense as the pixels: 410 is pixel 820, the picture's
    // left edge. The window counts down from the top and the screen up from the bottom, so 0
    // becomes 1280.
    EXPECT_LT(glm::distance(box.ToScreen({410, 0}), glm::vec2(0, 1280)), 0.01f);
}

TEST(Locale, ChineseHasAScriptOnlyWhereTheNameShowsOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW.UTF-8", "Hant"}, {"zh-Hant", "Hant"}, {"zh_HK", "Hant"}, {"zh_CN", "Hans"}, {"zh-Hans-TW", "Hans"},
        {"zh_SG", "Hans"},       {"zh", ""},          {"zh_US", ""},     {"ko_KR", ""}};
    // A script that is written out wins over the region: zh-Hans-TW is Hans, although zh_TW is
    // Hant.
    for (const auto& [name, script] : cases) EXPECT_EQ(ParseLocale(name).script, script) << name;
    EXPECT_EQ(ParseLocale("C").language, "en");
}

TEST(OffscreenCanvas, ReadsTheTopRowFirst) {
    const OffscreenCanvas canvas({4, 4});
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom, so row 3 of 4 is the top one.
    glScissor(0, 3, 4, 1);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(canvas.ReadPixels()[0], 255);
    // A row is 4 pixels of 4 bytes, so byte 16 is the red of the second row, which the scissor
    // kept from being painted.
    EXPECT_EQ(canvas.ReadPixels()[16], 0);
}

}  // namespace
}  // namespace qv
