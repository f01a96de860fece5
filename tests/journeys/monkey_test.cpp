/*
 * Puts the game under long random input and looks for objects that pile up. The first test has no
 * check in its body and repeats the random play at three frame rates. The second repeats one fixed
 * tour of the game and compares counts of components and tasks.
 */
#include "engine/scene/world.h"
#include "support/game_test.h"

namespace qv {
namespace {

class Monkey : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(Monkey, BreaksNothing) {
    options.fps = GetParam();
    // The frame rate is also the seed, so the three runs differ from one another and each can be
    // repeated.
    options.seed = GetParam();
    Do("wait 3; monkey 120; set Globals.IsTutorialComplete true; set UserData.Money 20000; set UserData.IsShowReview "
       "true");
    Do("scene Main; play 5x5 5; monkey 120; scene Main; play 6x6 30; monkey 120");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Monkey, testing::Values(30, 60, 144));

using Visits = GameTest;

TEST_F(Visits, ObjectsAndSubscriptionsDoNotGrowFromOneMenuVisitToTheNext) {
    const auto census = [this] {
        Do("play 5x5 3; grant Frozen; tap Frozen; wait 12; back; tap _fighterBtn; back; back; scene LeaderBoard; scene "
           "Skill; scene Shop; scene Main; wait 8");
        const auto count = [](const Object& root) { return root.FindAllInChildren<Component>(Search::All).size(); };
        return std::array{count(World::Current().SceneRoot()), count(World::Current().KeptRoot()), Task::Count()};
    };
    // The effect pools take a few games to reach their size.
    for (int i = 0; i < 4; ++i) census();
    const auto settled = census();
    for (int i = 0; i < 4; ++i) census();
    // This is the tenth tour and settled is the fifth, so one component left behind per tour would
    // show as a difference of five.
    EXPECT_EQ(census(), settled);
}

}  // namespace

}  // namespace qv
