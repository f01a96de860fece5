#include "engine/engine.h"
#include "engine/scene/object.h"
#include "foundation/data/user_data.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "playtest/simulated_host.h"
#include "playtest/temporary_folder.h"
#include "services/games/cloud_record.h"
#include "services/publisher_server.h"
#include "services/sdk/gdpr_manager.h"
#include "services/sdk/more_manager.h"
#include "services/sdk/promotion_list.h"
#include "services/sdk/reward.h"
#include "services/sdk/support_tools.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace qv::QZ {
namespace {

struct Sdk : testing::Test, PublisherServer {
    Sdk() { settings.addresses = {.promotionList = base + "/list", .rewardServer = base}; }

    void Launch(const std::string& device = "device") {
        engine.reset();
        host.emplace(folder.path / device, settings);
        engine.emplace();
    }

    // Replies come one a frame, and then the pictures are checked one a frame.
    void AwaitReplies() {
        constexpr float kFrame = 0.002f;
        constexpr std::size_t kDecorations = 6;
        const auto step = [&] {
            host->Advance(kFrame);
            Device().Poll();
            engine->Step(kFrame);
        };
        while (Device().http.IsBusy()) step();
        for (std::size_t frame = 0; frame <= kDecorations + kMostGames; ++frame) step();
    }

    std::filesystem::path Cache(const std::string& device = "device") const {
        return folder.path / device / "promotion";
    }

    bool Promotes(const std::string& document) {
        list = document;
        Launch();
        MoreManager::Instance().Init();
        AwaitReplies();
        return MoreManager::Instance().isMoreViewOk();
    }

    TemporaryFolder folder;
    Settings settings;
    std::optional<SimulatedHost> host;
    std::optional<Engine> engine;
};

TEST_F(Sdk, AGoodListGivesTwelveGamesAndMarksTheInstalled) {
    settings.device.installedPackages = {"a.tavrin.3"};
    ASSERT_TRUE(Promotes(ListOf(base, 12)));
    std::array<IconInfo, MoreManager::kShownGames> icons;
    MoreEtcImgInfo decorations;
    MoreManager::Instance().getIconlist(icons, decorations);
    for (const IconInfo& icon : icons) EXPECT_EQ(icon.nExist == ZELA_EXIST::_exist, icon.strPackage == "a.tavrin.3");
    EXPECT_EQ(decorations.strXbtnfile, Cache() / "X_IMG_URL.png");
}

TEST_F(Sdk, BadListsAndImagesOnlyKeepTheScreenAway) {
    settings.device.country = "kr";
    const auto twelfth = [&](const std::string& icon, std::string_view more = "") {
        return ListOf(base, 11, fmt::format(R"(,{{"AOS_PACKAGE":"x","IMG_URL":"{}"{}}})", icon, more));
    };
    for (const std::string& document :
         std::vector<std::string>{"", "[1]", R"({"PACKAGE":3})", ListOf(base, 11), twelfth(base + "/page/bad"),
                                  twelfth(base + "/missing/bad"), twelfth("file:///bad"),
                                  twelfth(base + "/image/x", R"(,"AOS_ALLOW_CONTRY_CODE":"K|")"),
                                  twelfth(base + "/image/x", R"(,"AOS_DENY_CONTRY_CODE":"JP|KR")")}) {
        EXPECT_FALSE(Promotes(document)) << document;
    }
    EXPECT_FALSE(std::filesystem::exists(Cache() / "bad.png"));
    EXPECT_TRUE(
        Promotes(twelfth(base + "/image/x", R"(,"AOS_ALLOW_CONTRY_CODE":"KR|JP","AOS_DENY_CONTRY_CODE":"KR")")));
}

TEST_F(Sdk, AListThatIsNotTakenSaysWhyInTheLog) {
    struct Case {
        std::string address;
        std::string document;
        std::string why;
    };
    std::string withoutClose = ListOf(base, 12);
    withoutClose.erase(withoutClose.find(R"("X_IMG_URL")"),
                       withoutClose.find(R"("PACKAGE")") - withoutClose.find(R"("X_IMG_URL")"));
    pictures = {{"large", std::string(2 << 20, ' ')}};
    const std::vector<Case> cases = {
        {base + "/nowhere", ListOf(base, 12), "HTTP status 404"},
        {base + "/image/large", ListOf(base, 12), "too large"},
        {base + "/list", withoutClose, "X_IMG_URL"},
        {base + "/list", ListOf(base, 12, R"(,[[[[[[[[[[[[[[["]]]"]]]]]]]]]]]]]]])"), "nests deeper than 16"},
    };
    std::vector<std::string> logged;
    ObserveLog([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) logged.emplace_back(line);
    });
    for (const Case& test : cases) {
        logged.clear();
        settings.addresses.promotionList = test.address;
        EXPECT_FALSE(Promotes(test.document)) << test.why;
        EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr(test.why)));
    }
    ObserveLog({});
    EXPECT_TRUE(Promotes(ListOf(base, 12, R"(,[[[[[[[[[[[[[["]]]"]]]]]]]]]]]]]])")));
}

TEST_F(Sdk, APictureThatCannotBeKeptSaysSoAndTouchesNothingOfThePlayers) {
    Launch();
    WriteWholeFile(folder.path / "device/promotion", "the player's own");
    std::vector<std::string> logged;
    ObserveLog([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) logged.emplace_back(line);
    });
    EXPECT_FALSE(Promotes(ListOf(base, 12)));
    ObserveLog({});
    EXPECT_EQ(logged.size(), 18u);
    EXPECT_THAT(logged, testing::Each(testing::HasSubstr("could not be kept")));
    EXPECT_EQ(ReadWholeFile(folder.path / "device/promotion"), "the player's own");
}

TEST_F(Sdk, ADamagedCachedImageIsFetchedAgainAtTheNextStart) {
    Launch();
    std::filesystem::create_directories(Cache());
    WriteWholeFile(Cache() / "4.png", "rubbish");
    EXPECT_FALSE(Promotes(ListOf(base, 12)));
    EXPECT_TRUE(Promotes(ListOf(base, 12)));
}

TEST_F(Sdk, APictureLargerThanItsPlaceShowsIsRefusedByItsHeader) {
    struct Case {
        std::string file;
        glm::ivec2 size;
        bool isCached;
        bool isTaken;
    };
    const std::vector<Case> cases = {
        {"0.png", {176, 176}, false, true},
        {"0.png", {177, 100}, false, false},
        {"0.png", {4096, 4096}, false, false},
        {"0.png", {4096, 4096}, true, false},
        // The renderer draws no side of a picture longer than this.
        {"BG_IMG_URL_COL.png", {1022, 1022}, false, true},
        {"BG_IMG_URL_COL.png", {1022, 1023}, false, false},
        {"BG_IMG_URL_COL.png", {2304, 4096}, true, false},
        {"START_IMG_URL.png", {948, 308}, false, true},
        {"X_IMG_URL.png", {257, 257}, true, false},
        {"GOTIT_IMG_URL.png", {100, 177}, false, false},
    };
    std::vector<std::string> warnings;
    ObserveLog([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    int device = 0;
    for (const Case& test : cases) {
        const std::string png = ClearPng(test.size.x, test.size.y, folder.path / "scratch.png");
        pictures = {{test.file, png}};
        const std::string name = std::to_string(++device);
        if (test.isCached) {
            std::filesystem::create_directories(Cache(name));
            WriteWholeFile(Cache(name) / test.file, png);
        }
        list = ListOf(base, 12);
        warnings.clear();
        Launch(name);
        MoreManager::Instance().Init();
        AwaitReplies();
        const std::string claim = fmt::format("is {} x {} pixels", test.size.x, test.size.y);
        EXPECT_EQ(MoreManager::Instance().isMoreViewOk(), test.isTaken) << test.file << claim;
        const testing::Matcher<std::vector<std::string>> logged =
            test.isTaken ? testing::Matcher<std::vector<std::string>>(testing::IsEmpty())
                         : testing::ElementsAre(testing::HasSubstr(claim));
        EXPECT_THAT(warnings, logged) << test.file;
        EXPECT_EQ(std::filesystem::exists(Cache(name) / test.file), test.isTaken) << test.file << claim;
    }
    ObserveLog({});
}

TEST_F(Sdk, AListIsTakenOnlyUpToItsBoundAndTheCacheKeepsToIt) {
    Launch();
    WriteWholeFile(folder.path / "device/5.png", "the player's own");
    std::filesystem::create_directories(Cache());
    WriteWholeFile(Cache() / "gone.png", "a picture of an older list");
    WriteWholeFile(Cache() / "1.png.partial", "half");
    std::filesystem::create_directories(Cache() / "folder");

    const auto cached = [&] {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Cache())) files.insert(entry.path().filename());
        return files;
    };
    constexpr std::size_t kDecorations = 6;
    ASSERT_TRUE(Promotes(ListOf(base, 3000)));
    EXPECT_EQ(downloads, kDecorations + kMostGames);
    EXPECT_EQ(cached().size(), kDecorations + kMostGames + 1);
    EXPECT_FALSE(cached().contains("gone.png") || cached().contains("1.png.partial"));

    ASSERT_TRUE(Promotes(ListOf(base, 12)));
    EXPECT_EQ(cached().size(), kDecorations + 12 + 1);
    EXPECT_TRUE(cached().contains("folder") && cached().contains("11.png") && !cached().contains("12.png"));
    EXPECT_EQ(ReadWholeFile(folder.path / "device/5.png"), "the player's own");

    // A link in the cache's place leads to a folder it did not make: it takes no list, and touches nothing there.
    std::filesystem::remove_all(Cache());
    std::filesystem::create_directory_symlink(folder.path / "device", Cache());
    EXPECT_FALSE(Promotes(ListOf(base, 12)));
    EXPECT_EQ(ReadWholeFile(folder.path / "device/5.png"), "the player's own");
    EXPECT_FALSE(std::filesystem::exists(folder.path / "device/0.png"));
}

TEST_F(Sdk, TheRewardRequestSendsItsFieldsAndRemovesItself) {
    Launch();
    const Ref<Reward> reward = Object::Create("Menu").Add<Reward>();
    std::string reply;
    reward->connect("AB12", "27", [&](const std::string& text) { reply = text; });
    AwaitReplies();
    EXPECT_EQ(reply, "AB12/27");
    EXPECT_FALSE(reward);
}

TEST_F(Sdk, GdprIsAskedInGermanyUntilAgreedAndNeverInAmerica) {
    const auto isAsked = [&](const std::string& country) {
        settings.device.country = country;
        Launch(country);
        GdprManager::Instance().checkGdprOn();
        return GdprManager::Instance().isGdprPopOn;
    };
    EXPECT_FALSE(isAsked("US"));
    EXPECT_TRUE(isAsked("de"));
    GdprManager::Instance().setAgree();
    EXPECT_FALSE(isAsked("de"));
    GdprManager::Instance().setDisAgree();
    EXPECT_TRUE(isAsked("de"));
}

TEST_F(Sdk, TheIdentifierKeepsItsLayoutAndOutlivesTheRun) {
    Launch();
    const std::string identifier = SupportTools::UUID_LONG();
    EXPECT_THAT(identifier,
                testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-1[0-9A-F]{3}-[89AB][0-9A-F]{3}-.[13579BDF].{10}"));
    Launch();
    EXPECT_EQ(SupportTools::UUID_SHORT(), identifier.substr(24));
}

TEST(CloudRecord, IsAppliedWholeOrNotAtAll) {
    const std::string levels = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,";
    const std::string good = "150,100,0,0," + levels + "5,1,1,1,";
    ASSERT_TRUE(ApplyCloudRecord(good + "ignored"));
    for (const std::string& bad : {std::string(), "9,0,0,0," + levels + "5,1,1,", "9,0,0,0," + levels + "5,1,999,1,",
                                   "-1,0,0,0," + levels + "5,1,1,1,", "9,x,0,0," + levels + "5,1,1,1,",
                                   "9,0,0,0,0," + levels.substr(2) + "5,1,1,1,"}) {
        EXPECT_FALSE(ApplyCloudRecord(bad)) << bad;
    }
    EXPECT_EQ(WriteCloudRecord(), good);
    UserData = {};
}

}  // namespace
}  // namespace qv::QZ
