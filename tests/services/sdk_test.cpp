#include "engine/engine.h"
#include "engine/scene/object.h"
#include "foundation/data/user_data.h"
#include "platform/storage/files.h"
#include "playtest/simulated_host.h"
#include "playtest/temporary_folder.h"
#include "services/games/cloud_record.h"
#include "services/publisher_server.h"
#include "services/sdk/gdpr_manager.h"
#include "services/sdk/more_manager.h"
#include "services/sdk/reward.h"
#include "services/sdk/support_tools.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace qv::QZ {
namespace {

struct Sdk : testing::Test, PublisherServer {
    Sdk() { settings.addresses = {.promotionList = base + "/list", .rewardServer = base}; }

    void Launch(const std::string& device = "device") {
        engine.reset();
        host.emplace(folder.path / device, settings);
        engine.emplace();
    }

    void AwaitReplies() {
        constexpr float kFrame = 0.002f;
        while (Device().http.IsBusy()) {
            host->Advance(kFrame);
            Device().Poll();
            engine->Step(kFrame);
        }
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
    EXPECT_EQ(decorations.strXbtnfile, folder.path / "device/X_IMG_URL.png");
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
    EXPECT_FALSE(std::filesystem::exists(folder.path / "device/bad.png"));
    EXPECT_TRUE(
        Promotes(twelfth(base + "/image/x", R"(,"AOS_ALLOW_CONTRY_CODE":"KR|JP","AOS_DENY_CONTRY_CODE":"KR")")));
}

TEST_F(Sdk, ADamagedCachedImageIsFetchedAgainAtTheNextStart) {
    Launch();
    WriteWholeFile(folder.path / "device/4.png", "rubbish");
    EXPECT_FALSE(Promotes(ListOf(base, 12)));
    EXPECT_TRUE(Promotes(ListOf(base, 12)));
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
