/*
 * Runs the game's promotion, reward, GDPR and identifier code on a simulated device against the
 * loopback publisher, and checks the list reader and the cloud record directly. A typical test
 * prepares `settings`, `list` and the cache folder, calls Launch to replace host and engine, and
 * steps frames until network and worker are idle. Device folders last as long as the test, so
 * launching twice under one name shows what a second start finds. Most refusals are checked twice
 * over: by the promotion screen staying away, and by the exact lines logged.
 */
#include "engine/assets/sprite.h"
#include "engine/engine.h"
#include "engine/reactive/worker.h"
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
#include "support/pictures.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace qv::QZ {
namespace {

// As a base, the server is constructed before the fixture's members and destroyed after them, so
// `base` can be used in the constructor, and host and engine are gone before the server stops.
struct Sdk : testing::Test, PublisherServer {
    Sdk() { settings.addresses = {.promotionList = base + "/list", .rewardServer = base}; }

    // Starts the game anew. The old engine goes before its host is replaced. The same device name
    // gives the same folder, and so the same cache; a new name gives an empty device.
    void Launch(const std::string& device = "device") {
        engine.reset();
        host.emplace(folder.path / device, settings);
        engine.emplace(Engine::Options{.screenSize = {settings.screen.width, settings.screen.height}});
    }

    // Host and engine go forward by the same 2 ms, with the device polled between them so that
    // what has arrived is there for the engine's step.
    void Frame() {
        constexpr float kFrame = 0.002f;
        host->Advance(kFrame, IsWorkerBusy());
        Device().Poll();
        engine->Step(kFrame);
    }

    // Until the replies are in and the pictures decoded.
    void AwaitReplies() {
        while (Device().http.IsBusy() || IsWorkerBusy()) Frame();
    }

    std::filesystem::path Cache(const std::string& device = "device") const {
        return folder.path / device / "promotion-pictures";
    }

    // As the game makes it, with the mark that tells it from a folder of the player's.
    void MakeCache(const std::string& device = "device") const {
        std::filesystem::create_directories(Cache(device));
        // The empty file is the mark itself: without it, a folder in the cache's place is refused
        // along with the list.
        WriteWholeFile(Cache(device) / ".made-by-quarn-vexmere", "");
    }

    // What the game says above information, from now until the test ends.
    std::vector<std::string>& Listen() {
        ObserveLog([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) said.emplace_back(line);
        });
        return said;
    }
    // The observer holds `this`, so it must be taken off before `said` is destroyed.
    ~Sdk() override { ObserveLog({}); }

    // Starts on the default device each time, so a second call in one test meets the cache the
    // first one left.
    bool Promotes(const std::string& document) {
        list = document;
        Launch();
        MoreManager::Instance().Init();
        AwaitReplies();
        return MoreManager::Instance().isMoreViewOk();
    }

    TemporaryFolder folder;
    std::vector<std::string> said;
    Settings settings;
    // Declared before `engine`, so that the engine is destroyed first, as in Launch.
    std::optional<SimulatedHost> host;
    std::optional<Engine> engine;
};

TEST_F(Sdk, AGoodListGivesTwelveGamesAndMarksTheInstalled) {
    settings.device.installedPackages = {"a.tavrin.3"};
    ASSERT_TRUE(Promotes(ListOf(base, 12)));
    std::array<IconInfo, MoreManager::kShownGames> icons;
    MoreEtcImgInfo decorations;
    MoreManager::Instance().getIconlist(icons, decorations);
    // The comparison works both ways: game 3 must be marked, and no other may be.
    for (const IconInfo& icon : icons) EXPECT_EQ(icon.nExist == ZELA_EXIST::_exist, icon.strPackage == "a.tavrin.3");
    EXPECT_EQ(decorations.strXbtnfile, Cache() / "X_IMG_URL.png");
}

TEST_F(Sdk, BadListsAndImagesOnlyKeepTheScreenAway) {
    settings.device.country = "kr";
    // Eleven good games and one under test. Eleven are too few, as the plain `ListOf(base, 11)`
    // below shows, so the twelfth alone decides whether the screen appears.
    const auto twelfth = [&](const std::string& icon, std::string_view more = "") {
        return ListOf(base, 11, fmt::format(R"(,{{"AOS_PACKAGE":"x","IMG_URL":"{}"{}}})", icon, more));
    };
    // The country is set as "kr" yet "JP|KR" denies it, so case does not matter; "K|" does not
    // allow it, so neither the beginning of a code nor an empty one counts as a match.
    for (const std::string& document :
         std::vector<std::string>{"", "[1]", R"({"PACKAGE":3})", ListOf(base, 11), twelfth(base + "/page/bad"),
                                  twelfth(base + "/missing/bad"), twelfth("file:///bad"),
                                  twelfth(base + "/image/x", R"(,"AOS_ALLOW_CONTRY_CODE":"K|")"),
                                  twelfth(base + "/image/x", R"(,"AOS_DENY_CONTRY_CODE":"JP|KR")")}) {
        EXPECT_FALSE(Promotes(document)) << document;
    }
    // The HTML page came with status 200, but must not stay in the cache as a picture.
    EXPECT_FALSE(std::filesystem::exists(Cache() / "bad.png"));
    // The country is both allowed and denied here, and the allowing list wins.
    EXPECT_TRUE(
        Promotes(twelfth(base + "/image/x", R"(,"AOS_ALLOW_CONTRY_CODE":"KR|JP","AOS_DENY_CONTRY_CODE":"KR")")));
}

TEST_F(Sdk, AListThatIsNotTakenSaysWhyInTheLog) {
    struct Case {
        std::string address;
        std::string document;
        std::string why;
    };
    // Cuts from the last decoration's key up to PACKAGE, the comma between them included, so the
    // list stays valid JSON and lacks only that one address.
    std::string withoutClose = ListOf(base, 12);
    withoutClose.erase(withoutClose.find(R"("X_IMG_URL")"),
                       withoutClose.find(R"("PACKAGE")") - withoutClose.find(R"("X_IMG_URL")"));
    // 2 MB of spaces, served as the list itself by the second case.
    pictures = {{"large", std::string(2 << 20, ' ')}};
    const std::vector<Case> cases = {
        {base + "/nowhere", ListOf(base, 12), "HTTP status 404"},
        {base + "/image/large", ListOf(base, 12), "too large"},
        {base + "/list", withoutClose, "X_IMG_URL"},
        {base + "/list", ListOf(base, 12, R"(,[[[[[[[[[[[[[[["]]]"]]]]]]]]]]]]]]])"), "nests deeper than 16"},
    };
    std::vector<std::string>& logged = Listen();
    for (const Case& test : cases) {
        logged.clear();
        settings.addresses.promotionList = test.address;
        EXPECT_FALSE(Promotes(test.document)) << test.why;
        // ElementsAre asks for exactly one line, so a refusal that logs twice fails as well.
        EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr(test.why)));
    }
    // One level less than the refused case. The object and its PACKAGE array already take two
    // levels, so 14 brackets more reach 16, which is still read, and 15 reach 17.
    EXPECT_TRUE(Promotes(ListOf(base, 12, R"(,[[[[[[[[[[[[[["]]]"]]]]]]]]]]]]]])")));
}

TEST_F(Sdk, APictureThatCannotBeKeptSaysSo) {
    MakeCache();
    // A folder under each game's file name leaves no place to write the picture. The decorations
    // are not blocked, hence twelve lines below and not eighteen.
    for (int game = 0; game < 12; ++game) std::filesystem::create_directory(Cache() / fmt::format("{}.png", game));
    std::vector<std::string>& logged = Listen();
    EXPECT_FALSE(Promotes(ListOf(base, 12)));
    EXPECT_EQ(logged.size(), 12u);
    EXPECT_THAT(logged, testing::Each(testing::HasSubstr("cannot keep")));
}

// Whatever the player keeps under the names the cache once had or has now, the cache neither reads, replaces nor
// removes, over two starts.
TEST_F(Sdk, TheCacheTouchesNoFolderOfThePlayers) {
    const std::map<std::string, std::string> owned = {
        {"promotion/sheet.ods", "sums"}, {"promotion/photo.jpg", "a face"}, {"promotion/0.png", "drawn by hand"}};
    Launch();
    for (const auto& [file, text] : owned) {
        std::filesystem::create_directories((folder.path / "device" / file).parent_path());
        WriteWholeFile(folder.path / "device" / file, text);
    }
    // The second list is longer by a game, so the cache has to be worked on at both starts while
    // the old folder stands beside it.
    EXPECT_TRUE(Promotes(ListOf(base, 12)));
    EXPECT_TRUE(Promotes(ListOf(base, 13)));
    for (const auto& [file, text] : owned) EXPECT_EQ(ReadWholeFile(folder.path / "device" / file), text) << file;

    std::filesystem::remove_all(Cache());
    // The folder has the cache's own path but not the mark that MakeCache writes.
    std::filesystem::create_directories(Cache());
    WriteWholeFile(Cache() / "notes.txt", "mine");
    std::vector<std::string>& logged = Listen();
    EXPECT_FALSE(Promotes(ListOf(base, 12)));
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("not one that the game made")));
    EXPECT_EQ(ReadWholeFile(Cache() / "notes.txt"), "mine");
    EXPECT_FALSE(std::filesystem::exists(Cache() / "0.png"));
}

// The first damaged picture stops the check, and the pictures after it are left as they are; a file of no bytes
// passes, and is kept.
TEST_F(Sdk, ADamagedCachedImageIsFetchedAgainAtTheNextStart) {
    Launch();
    MakeCache();
    // Pictures are checked in the order of the list: 4 stops the check, so the good 5 and the
    // damaged 6 behind it must both survive.
    WriteWholeFile(Cache() / "4.png", "rubbish");
    WriteWholeFile(Cache() / "6.png", "rubbish too");
    const std::string good = *ReadWholeFile(ProgramFolder() / "assets/Sprites/Ui/icon.png");
    WriteWholeFile(Cache() / "5.png", good);
    std::vector<std::string>& warnings = Listen();
    EXPECT_FALSE(Promotes(ListOf(base, 12)));
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("4.png is no PNG or WebP image")));
    EXPECT_FALSE(std::filesystem::exists(Cache() / "4.png"));
    EXPECT_EQ(ReadWholeFile(Cache() / "5.png"), good);
    EXPECT_EQ(ReadWholeFile(Cache() / "6.png"), "rubbish too");
    // An empty file name yields no picture.
    EXPECT_FALSE(MoreManager::Instance().PictureOf(""));

    // Picture 6 has to be mended by hand, or it would stop this start as 4 stopped the last.
    // Number 4 is missing by now and is fetched again.
    WriteWholeFile(Cache() / "6.png", good);
    WriteWholeFile(Cache() / "7.png", "");
    WriteWholeFile(Cache() / "MORE_IMG_URL.png", "");
    EXPECT_TRUE(Promotes(ListOf(base, 12)));
    EXPECT_EQ(ReadWholeFile(Cache() / "7.png"), "");
    EXPECT_EQ(ReadWholeFile(Cache() / "MORE_IMG_URL.png"), "");
}

// A picture larger than its place is fitted into it with no more texels than the place takes on the screen; one that
// fits shows at its own size. Only what no screen could show, what lies and what is padded is refused.
TEST_F(Sdk, APictureIsShownFittedToItsPlaceAndRefusedOnlyWhenItLies) {
    using namespace pictures;
    // `isCached` puts the bytes in the cache before the start, so that kept pictures are checked
    // as well as fetched ones. `shown` is the size in the layout, `texels` the size held after
    // decoding; neither is read for a refused picture.
    struct Case {
        std::string file;
        std::string bytes;
        bool isCached = false;
        std::string why;  // of the refusal; none for a picture taken
        glm::ivec2 screen{720, 1280};
        Vec2 shown{0};
        Vec2 texels{0};
    };
    // Every call overwrites the same scratch file, which is harmless because the bytes are read
    // back before the call returns.
    const auto png = [&](int width, int height) { return ClearPng(width, height, folder.path / "scratch.png"); };
    constexpr char kRgb = 2, kRgba = 6;
    // A game's place is 176 x 176 in a layout 720 wide. On a screen 1080 across the scale is 1.5,
    // so a 512 x 256 picture shows at 176 x 88 and keeps 264 x 132 texels. A background is held to
    // 1022 on its longer side: 720 x 1280 becomes 575 x 1022, since 720 * 1022 / 1280 is about
    // 574.9. At 360 across, the scale of 0.5 gives 360 x 640, below that limit. A side of 4096 is
    // taken and one of 4097 refused.
    const std::vector<Case> cases = {
        {"0.png", png(176, 176), false, "", {720, 1280}, {176, 176}, {176, 176}},
        {"0.png", png(512, 512), false, "", {720, 1280}, {176, 176}, {176, 176}},
        // On a screen larger than 1080 across, the screen's pictures would no longer fit the renderer's atlas together.
        {"0.png", png(512, 512), true, "", {1440, 2560}, {176, 176}, {264, 264}},
        {"0.png", png(512, 256), false, "", {1080, 2340}, {176, 88}, {264, 132}},
        {"0.png", png(4096, 4096), true, "", {720, 1280}, {176, 176}, {176, 176}},
        {"GOTIT_IMG_URL.png", png(100, 177), false, "", {720, 1280}, {99.4f, 176}, {99, 176}},
        // No side is longer than the renderer draws of any picture.
        {"BG_IMG_URL_COL.png", png(720, 1280), false, "", {1080, 2340}, {720, 1280}, {575, 1022}},
        {"BG_IMG_URL_COL.png", png(1440, 2560), false, "", {720, 1280}, {720, 1280}, {575, 1022}},
        {"BG_IMG_URL_COL.png", png(1440, 2560), false, "", {360, 640}, {720, 1280}, {360, 640}},
        // A thin picture whose short side keeps its own length on this screen still loses as much as the long one.
        {"BG_IMG_URL_COL.png", png(1136, 100), false, "", {1440, 2560}, {720, 63.4f}, {1022, 90}},
        {"BG_IMG_URL_COL.png", png(100, 1136), false, "", {1440, 2560}, {100, 1136}, {90, 1022}},
        {"X_IMG_URL.png", png(257, 257), true, "", {720, 1280}, {80, 80}, {80, 80}},
        {"0.png", InflatingPng(8, 8, 64 << 20), false, "", {720, 1280}, {8, 8}, {8, 8}},
        {"0.png", png(4097, 1), false, "is 4097 x 1 pixels"},
        {"BG_IMG_URL_COL.png", png(2304, 4097), true, "is 2304 x 4097 pixels"},
        {"0.png", png(176, 176) + std::string(1 << 20, '\0'), false, "more than such a picture needs"},
        {"0.png", png(176, 176) + std::string(3 << 20, '\0'), true, "more than such a picture needs"},
        // Photographs as honest publishers send them, stored or deflated, 16 bits deep, losslessly in WebP.
        {"0.png", NoisePng(1024, 1024, 8, kRgba, 0), false, "", {720, 1280}, {176, 176}, {176, 176}},
        {"0.png", NoisePng(512, 512, 16, kRgb, 6), true, "", {720, 1280}, {176, 176}, {176, 176}},
        {"BG_IMG_URL_COL.png", NoisePng(1440, 2560, 8, kRgb, 6), false, "", {720, 1280}, {720, 1280}, {575, 1022}},
        {"BG_IMG_URL_COL.png", NoiseWebp(720, 1280, true), false, "", {720, 1280}, {720, 1280}, {575, 1022}},
        {"0.png", DrawingInWebp(32, 64), false, "does not decode"},
        {"BG_IMG_URL_COL.png", InflatingPng(4096, 4096, 1 << 20, false, true), false, "is interlaced, and too large"},
        {"BG_IMG_URL_COL.png", Webp(WebpKind::Lossless, 4096, 4096), true, "is too large to be held whole"},
    };
    std::vector<std::string>& warnings = Listen();
    int device = 0;
    for (const Case& test : cases) {
        // This is the server's map; the namespace of the same name only supplies the makers of the
        // bytes above.
        pictures = {{test.file, test.bytes}};
        // Each case gets a device of its own, so none finds a picture that another left in the
        // cache. Promotes would start them all on one.
        const std::string name = std::to_string(++device);
        if (test.isCached) {
            MakeCache(name);
            WriteWholeFile(Cache(name) / test.file, test.bytes);
        }
        settings.screen = {test.screen.x, test.screen.y};
        list = ListOf(base, 12);
        warnings.clear();
        Launch(name);
        MoreManager::Instance().Init();
        AwaitReplies();
        const bool isTaken = test.why.empty();
        EXPECT_EQ(MoreManager::Instance().isMoreViewOk(), isTaken) << name;
        // The type is spelled out because the two matchers have different types, and a conditional
        // expression needs a common one.
        const testing::Matcher<std::vector<std::string>> logged =
            isTaken ? testing::Matcher<std::vector<std::string>>(testing::IsEmpty())
                    : testing::ElementsAre(testing::HasSubstr(test.why));
        EXPECT_THAT(warnings, logged) << name;
        // A refused picture must be gone from the cache, even where it was put there before the
        // start.
        EXPECT_EQ(std::filesystem::exists(Cache(name) / test.file), isTaken) << name;
        if (!isTaken) continue;
        const SpritePtr picture = MoreManager::Instance().PictureOf(Cache(name) / test.file);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->Texels(), test.texels) << name;
        // The tolerance covers sizes that are no whole number, such as 100 * 176 / 177, about
        // 99.4.
        EXPECT_NEAR(picture->PixelSize().x, test.shown.x, 0.5f) << name;
        EXPECT_NEAR(picture->PixelSize().y, test.shown.y, 0.5f) << name;
    }
}

// A list abandoned while a picture of it decodes takes nothing of it, and its check goes no further.
TEST_F(Sdk, AListAbandonedWhileItsPicturesDecodeTakesNone) {
    // Large enough to keep the worker decoding for a while, so that the call below comes in the
    // middle of it.
    pictures = {{"BG_IMG_URL_COL.png", pictures::InflatingPng(4096, 4096)}};
    list = ListOf(base, 12);
    Launch();
    MoreManager::Instance().Init();
    while (!IsWorkerBusy()) Frame();
    std::vector<std::string>& logged = Listen();
    // Must come while the worker is still busy, which the loop above waits for; after the decoding
    // there would be nothing left to abandon.
    MoreManager::Instance().NativeMoreSet("AOS_PACKAGE|png|KR|own.game|file:///nowhere|1|0");
    AwaitReplies();
    // Holds for an empty log too, and lets lines about other matters pass.
    EXPECT_THAT(logged, testing::Each(testing::Not(testing::HasSubstr("promotion picture"))));
    EXPECT_FALSE(MoreManager::Instance().isDownloadDone());
    EXPECT_FALSE(MoreManager::Instance().PictureOf(Cache() / "BG_IMG_URL_COL.png"));
    EXPECT_FALSE(MoreManager::Instance().PictureOf(""));
}

TEST_F(Sdk, AListIsTakenOnlyUpToItsBoundAndTheCacheKeepsToIt) {
    Launch();
    // Lies beside the cache, under a name that the lists use as well, so a path built from the
    // wrong folder would show.
    WriteWholeFile(folder.path / "device/5.png", "the player's own");
    MakeCache();
    // No list names this file, and the next one is an unfinished download: both must go when a
    // list is taken. The folder made after them must stay.
    WriteWholeFile(Cache() / "gone.png", "a picture of an older list");
    WriteWholeFile(Cache() / "1.png.partial", "half");
    std::filesystem::create_directories(Cache() / "folder");

    const auto cached = [&] {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Cache())) files.insert(entry.path().filename());
        return files;
    };
    // One for each picture key that ListOf writes ahead of PACKAGE.
    constexpr std::size_t kDecorations = 6;
    ASSERT_TRUE(Promotes(ListOf(base, 3000)));
    // The counter starts at zero with the fixture, so this also shows that no picture was fetched
    // twice.
    EXPECT_EQ(downloads, kDecorations + kMostGames);
    // The two more are the cache's mark and the folder made above.
    EXPECT_EQ(cached().size(), kDecorations + kMostGames + 2);
    EXPECT_FALSE(cached().contains("gone.png") || cached().contains("1.png.partial"));

    ASSERT_TRUE(Promotes(ListOf(base, 12)));
    // The shorter list clears out what it does not name: 6 + 12 + 2 leaves 20 entries, and
    // `12.png` is the first to go.
    EXPECT_EQ(cached().size(), kDecorations + 12 + 2);
    EXPECT_TRUE(cached().contains("folder") && cached().contains("11.png") && !cached().contains("12.png"));
    EXPECT_EQ(ReadWholeFile(folder.path / "device/5.png"), "the player's own");

    // A link in the cache's place leads to a folder it did not make: it takes no list, and touches nothing there.
    std::filesystem::remove_all(Cache());
    std::filesystem::create_directory_symlink(folder.path / "device", Cache());
    EXPECT_FALSE(Promotes(ListOf(base, 12)));
    EXPECT_EQ(ReadWholeFile(folder.path / "device/5.png"), "the player's own");
    // Nothing may be written through the link either.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "device/0.png"));
}

// The pictures of a list take 512 MB on disk at most: those that come beyond are refused, with one line for all.
TEST_F(Sdk, TheCacheOfAListKeepsToItsBoundOnDisk) {
    constexpr std::uintmax_t kBound = 512 << 20;
    constexpr std::size_t kTaken = 3;
    const std::uintmax_t picture = ReadWholeFile(ProgramFolder() / "assets/Sprites/Ui/icon.png")->size();
    Launch();
    MakeCache();
    // Sparse, so that it counts at its size and takes no room.
    WriteWholeFile(Cache() / "0.png", "");
    // Leaves room for exactly three icons. The file is on the list as game 0, so its size counts
    // toward the bound.
    std::filesystem::resize_file(Cache() / "0.png", kBound - kTaken * picture);
    std::vector<std::string>& logged = Listen();
    EXPECT_FALSE(Promotes(ListOf(base, 12)));
    // Of the 17 pictures still to fetch three fit, and the other 14 share this single line.
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("more than 512 MB")));
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Cache())) {
        EXPECT_FALSE(entry.path().string().ends_with(".partial")) << entry.path();
        ++files;
    }
    // The three taken, the mark, and the large `0.png`.
    EXPECT_EQ(files, kTaken + 2);
}

TEST_F(Sdk, TheRewardRequestSendsItsFieldsAndRemovesItself) {
    Launch();
    const Ref<Reward> reward = Object::Create("Menu").Add<Reward>();
    std::string reply;
    // The callback writes to a local, so the reply has to be awaited before the test ends.
    reward->connect("AB12", "27", [&](const std::string& text) { reply = text; });
    AwaitReplies();
    // The server echoes `idx` and then `gameid`, which shows that the first argument is sent as
    // the one and the second as the other.
    EXPECT_EQ(reply, "AB12/27");
    // The reference turns false once the component has removed itself.
    EXPECT_FALSE(reward);
}

TEST_F(Sdk, GdprIsAskedInGermanyUntilAgreedAndNeverInAmerica) {
    // The country also names the device, so both answers given below are stored for "de" and met
    // again at its next launch.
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
    // A refusal is not remembered as an answer: the question comes back at the next start.
    GdprManager::Instance().setDisAgree();
    EXPECT_TRUE(isAsked("de"));
}

TEST_F(Sdk, TheIdentifierKeepsItsLayoutAndOutlivesTheRun) {
    Launch();
    const std::string identifier = SupportTools::UUID_LONG();
    // The layout of a version 1 UUID: the third group begins with 1 and the fourth with 8, 9, A or
    // B. The odd second digit of the last group is the multicast bit, which marks a node number
    // that is not a network card's address.
    EXPECT_THAT(identifier,
                testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-1[0-9A-F]{3}-[89AB][0-9A-F]{3}-.[13579BDF].{10}"));
    Launch();
    // Four groups of 8, 4, 4 and 4 digits with their hyphens take 24 characters, so this compares
    // the last twelve, after a restart on the same device.
    EXPECT_EQ(SupportTools::UUID_SHORT(), identifier.substr(24));
}

// Brackets in a text do not nest, and a quote ends a text unless a backslash escapes it; an escaped backslash does not.
TEST(PromotionList, CountsTheNestingOutsideTextsOnly) {
    // Seventeen brackets inside the object and its array nest 19 deep, beyond the 16 allowed.
    const std::string deep = std::string(17, '[') + std::string(17, ']');
    // In the first case the escaped quote keeps the text open, so its brackets do not count. In
    // the second the backslash is itself escaped, the quote closes the text, and `deep` counts.
    // The third has both: a text full of brackets that ends after an escaped backslash, with
    // `deep` behind it.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"(,"\"[[[[[[[[[[[[[[[[[[[")", true},
        {R"(,"\\",)" + deep, false},
        {R"(,"a\\\"[[[[[[[[[[[[[[[[[[[\\",)" + deep, false},
    };
    for (const auto& [more, isRead] : cases) {
        EXPECT_EQ(ReadPromotionList(ListOf("http://x", 12, more), {}).has_value(), isRead) << more;
    }
}

TEST(CloudRecord, IsAppliedWholeOrNotAtAll) {
    const std::string levels = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,";
    const std::string good = "150,100,0,0," + levels + "5,1,1,1,";
    // What follows the last comma of a complete record is passed over.
    ASSERT_TRUE(ApplyCloudRecord(good + "ignored"));
    // In turn: nothing at all, a field short, a number out of range, a negative one, one that is
    // no number, and a record with the right number of fields in which a 0 has moved into the
    // place of the first level.
    for (const std::string& bad : {std::string(), "9,0,0,0," + levels + "5,1,1,", "9,0,0,0," + levels + "5,1,999,1,",
                                   "-1,0,0,0," + levels + "5,1,1,1,", "9,x,0,0," + levels + "5,1,1,1,",
                                   "9,0,0,0,0," + levels.substr(2) + "5,1,1,1,"}) {
        EXPECT_FALSE(ApplyCloudRecord(bad)) << bad;
    }
    // The bad records begin with other numbers than 150, so one applied in part would show here.
    // The same line proves that a record is written as it was read.
    EXPECT_EQ(WriteCloudRecord(), good);
    // The record went into a global, which later tests would otherwise inherit.
    UserData = {};
}

}  // namespace
}  // namespace qv::QZ
