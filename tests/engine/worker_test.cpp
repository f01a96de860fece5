// Work off the main thread comes back on it, at the start of a frame, and only while its owner lives.

#include "engine/reactive/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "engine/assets/picture_decoder.h"
#include "engine/engine.h"
#include "support/pictures.h"

namespace qv {
namespace {

struct Worker : testing::Test {
    void AwaitWork() {
        while (IsWorkerBusy()) {
            std::this_thread::yield();
            engine->Step(0.016f);
        }
    }

    std::optional<Engine> engine{std::in_place};
};

TEST_F(Worker, HandsEachResultToItsOwnerOnTheMainThreadInTheOrderGiven) {
    Scope owner;
    const std::thread::id main = std::this_thread::get_id();
    std::vector<int> delivered;
    for (int job = 0; job < 4; ++job) {
        const Subscription running = OnWorker(
            owner, [job](const std::stop_token&) { return std::pair(job, std::this_thread::get_id()); },
            [&](std::pair<int, std::thread::id> result) {
                EXPECT_NE(result.second, main);
                EXPECT_EQ(std::this_thread::get_id(), main);
                delivered.push_back(result.first);
            });
        if (job == 2) running.Cancel();
    }
    EXPECT_TRUE(delivered.empty()) << "never inside the call";
    AwaitWork();
    EXPECT_EQ(delivered, (std::vector{0, 1, 3}));
}

// Whether its owner goes or the engine ends, a picture under way stops within a few rows, and nothing is delivered or
// left behind.
TEST_F(Worker, StopsAPictureUnderWayWhenItsOwnerGoesOrTheEngineEnds) {
    const std::string picture = pictures::InflatingPng(4096, 4096);
    const std::size_t tasks = Task::Count();
    for (const bool isEngineEnded : {false, true}) {
        if (!engine) engine.emplace();
        std::atomic<bool> isStarted = false;
        std::atomic<bool> isStopped = false;
        int delivered = 0;
        auto owner = std::make_unique<Scope>();
        const auto decode = [&](const std::stop_token& stop) {
            isStarted = true;
            isStarted.notify_all();
            isStopped = DecodePicture(picture, glm::ivec2(64), stop).bitmap.IsEmpty();
            return 0;
        };
        OnWorker(*owner, decode, [&](int) { ++delivered; });
        isStarted.wait(false);
        if (isEngineEnded) {
            engine.reset();
        } else {
            owner.reset();
            AwaitWork();
        }
        EXPECT_TRUE(isStopped) << isEngineEnded;
        EXPECT_EQ(delivered, 0) << isEngineEnded;
        EXPECT_FALSE(IsWorkerBusy()) << isEngineEnded;
        EXPECT_EQ(Task::Count(), tasks) << isEngineEnded;
    }
}

}  // namespace
}  // namespace qv
