/*
 * Feeds short TOML texts to ParseSettings and checks both outcomes: values that land in the fields
 * of the result, and a StartupError whose message opens with the dotted key, or with the line
 * number when the text itself is at fault.
 */
#include "app/settings.h"
#include "platform/startup_error.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

TEST(Settings, ValuesReachTheirFields) {
    const Settings settings =
        ParseSettings("screen.height = 1600\n[games.ids]\nachievement_2 = 'x'\n[adverts]\nfail_loads = true");
    EXPECT_EQ(settings.screen.height, 1600);
    EXPECT_EQ(settings.games.IdOf("achievement_2"), "x");
    EXPECT_TRUE(settings.adverts.failLoads);
}

TEST(Settings, AComplaintNamesTheKey) {
    for (const auto& [toml, start] : {std::pair{"screen.width = 7", "screen.width:"},
                                      {"debug.enable = true", "debug.enable:"},
                                      {"addresses.store_page = 'file:///x'", "addresses.store_page:"},
                                      {"device.installed_packages = [1]", "device.installed_packages:"},
                                      {"[\x01 screen]", "line 1:"},
                                      {"λ = 1", "line 1:"},
                                      {"\n[screen", "line 2:"}}) {
        // ThrowsMessage calls what it is given, so the parse has to be wrapped in a lambda; called
        // directly, it would throw before the matcher ran.
        EXPECT_THAT([text = toml] { ParseSettings(text); },
                    testing::ThrowsMessage<StartupError>(testing::StartsWith(start)));
    }
}

}  // namespace
}  // namespace qv
