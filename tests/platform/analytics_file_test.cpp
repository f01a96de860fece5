#include "platform/embedded/analytics_file.h"
#include "platform/log.h"
#include "playtest/simulated_devices.h"
#include "playtest/temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qv {
namespace {

// A folder or a pipe in place of the file drops every event, and says so once rather than at every event.
TEST(AnalyticsFile, WhatIsNoRegularFileIsRefusedOnceAndLeftAsItIs) {
    const SimulatedClock clock;
    for (const bool isPipe : {false, true}) {
        SCOPED_TRACE(isPipe ? "a pipe" : "a folder");
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.path / "analytics.jsonl";
        ASSERT_TRUE(isPipe ? mkfifo(file.c_str(), 0600) == 0 : std::filesystem::create_directory(file));
        int refusals = 0;
        ObserveLog([&](LogLevel level, std::string_view line) {
            refusals += level == LogLevel::Error && line.find(file.string()) != std::string_view::npos ? 1 : 0;
        });
        AnalyticsFile analytics(file, clock);
        for (int event = 0; event < 3; ++event) analytics.LogEvent("stage_clear", {{"stage", std::int64_t{event}}});
        ObserveLog({});
        EXPECT_EQ(refusals, 1);
        EXPECT_EQ(std::filesystem::status(file).type(),
                  isPipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory);
    }
}

}  // namespace
}  // namespace qv
