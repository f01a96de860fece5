// The order of a frame's steps, and what each of them waits for.

#include <gmock/gmock.h>

#include <optional>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/reactive/streams.h"
#include "engine/reactive/timers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/motion.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Kind = InputEvent::Kind;

constexpr float kFrame = Time::kLongestFrame;

struct Probe : Component {
    explicit Probe(std::vector<std::string>& lines) : log(lines) {}
    void OnCreate() override { log.push_back("create " + Self().Name); }
    void OnStart() override { log.push_back("start " + Self().Name); }
    void OnDestroy() override { log.push_back("destroy " + Self().Name); }
    void OnApplicationPause(bool isPaused) override { log.push_back((isPaused ? "pause " : "resume ") + Self().Name); }
    std::vector<std::string>& log;
};

class FrameOrder : public testing::Test {
protected:
    Action Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    void Step(float seconds = kFrame, std::optional<Kind> kind = {}) {
        const InputEvent event{.kind = kind.value_or(Kind::PointerMove), .position = kMiddle};
        engine->Step(seconds, {&event, kind ? 1U : 0U});
    }
    // An object kept across scenes, so that a scene load leaves it be.
    static Object& Kept(std::string name) {
        Object& object = Object::Create(std::move(name));
        object.KeepAcrossScenes();
        return object;
    }
    static BoxCollider& Box(std::string name, Vec3 position) {
        auto& box = Kept(std::move(name)).Add<BoxCollider>();
        box.SetPosition(position);
        return box;
    }
    // A new engine, for tables whose rows must not see one another.
    void Restart() {
        engine.reset();
        engine.emplace();
        log.clear();
    }

    static constexpr Vec2 kMiddle{360, 640};
    std::vector<std::string> log;
    std::optional<Engine> engine{std::in_place};
    Scope scope;
};

// One frame in which every step has something to do, each set up so that it would come out elsewhere if the steps
// were run in another order.
TEST_F(FrameOrder, EveryStepComesInItsPlace) {
    Scenes::Register(1, "next", [this](Object& scene) { scene.AddChild("scene").Add<Probe>(log); });
    Object& kept = Kept("kept");
    kept.Add<Probe>(log);
    Object& canvas = Kept("canvas");
    canvas.Add<Canvas>();
    Object& face = canvas.AddChild("button");
    face.SetSize({100, 100});
    int changes = 0;
    face.Add<Button>().OnClick.AddListener(scope, [&] {
        log.emplace_back("click");
        kept.AddChild("clicked").Add<Probe>(log);
        ++changes;
    });
    Step(kFrame, Kind::PointerDown);

    // Subscribed before the object's stream, and run after it all the same.
    GlobalFrames().Subscribe(scope, Note("global stream"));
    kept.Frames().Subscribe(scope, Note("object stream"));
    Watch(
        scope, [&] { return changes; }, [this](int) { log.emplace_back("watch"); });
    auto& body = Kept("body").Add<RigidBody>();
    BoxCollider& mover = Box("mover", {5, 0, 0});
    TweenMoveX(mover.Self(), 0, 0).OnComplete(scope, Note("tween"));
    Box("trigger", {0, 0, 0}).OnTriggerEnter.AddListener(scope, [&](BoxCollider&) {
        log.push_back(body.Position().y < 0 ? "contact" : "contact before the bodies moved");
    });
    bool isDoomed = false;
    kept.LateFrames().Subscribe(scope, [&] {
        if (Object* doomed = FindObject("doomed"); doomed && isDoomed) doomed->Destroy();
        log.emplace_back("late");
    });
    Kept("doomed").Add<Probe>(log);
    Step(0);
    log.clear();
    isDoomed = true;
    After(scope, 0, [&] {
        log.push_back(body.Position().y == 0 ? "timer" : "timer after the bodies moved");
        kept.AddChild("timed").Add<Probe>(log);
    });

    Scenes::Load(1, scope, [this] { log.push_back(Input().IsPointerUp() ? "loaded" : "loaded before the input"); });
    Step(kFrame, Kind::PointerUp);
    EXPECT_THAT(log, ElementsAre("create scene", "loaded", "start scene", "click", "create clicked", "start clicked",
                                 "object stream", "global stream", "watch", "timer", "create timed", "tween", "contact",
                                 "start timed", "late", "destroy doomed"));

    // The pause comes after the pointer, reaches the kept objects first, and what the click made starts after it.
    Step(kFrame, Kind::PointerDown);
    log.clear();
    const InputEvent events[] = {{.kind = Kind::PointerUp, .position = kMiddle}, {.kind = Kind::Background}};
    engine->Step(kFrame, events);
    EXPECT_THAT(log,
                ElementsAre("click", "create clicked", "pause kept", "pause clicked", "pause timed", "pause clicked",
                            "pause scene", "start clicked", "object stream", "global stream", "watch", "late"));
}

// Which steps run, by the time scale, the frame's length and whether the owner is active.
TEST_F(FrameOrder, StreamsRunAlwaysAndTimedWorkFollowsScaledTime) {
    struct Case {
        const char* name;
        float scale;
        float seconds;
        bool isOwnerActive;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> everything{"object stream", "global stream", "timer", "tween", "body", "contact"};
    const Case cases[] = {
        {"a plain frame", 1, kFrame, true, everything},
        {"time scale 0", 0, kFrame, true, {"object stream", "global stream"}},
        {"a frame of no length", 1, 0, true, {"object stream", "global stream"}},
        {"an inactive owner", 1, kFrame, false, {"global stream", "timer", "tween", "body", "contact"}},
        {"an inactive owner at time scale 0", 0, kFrame, false, {"global stream"}},
    };
    for (const Case& c : cases) {
        Restart();
        Object& owner = Object::Create("owner");
        owner.Frames().Subscribe(owner, Note("object stream"));
        GlobalFrames().Subscribe(owner, Note("global stream"));
        After(owner, 0.01f, Note("timer"));
        TweenMoveX(owner, 1, 0.01f).OnComplete(owner, Note("tween"));
        auto& body = Object::Create("body").Add<RigidBody>();
        GlobalFrames().Where([&] { return body.Position().y < 0; }).Subscribe(owner, Note("body"));
        auto& box = Object::Create("box").Add<BoxCollider>();
        box.OnTriggerEnter.AddListener(owner, [this](BoxCollider&) { log.emplace_back("contact"); });
        Object::Create("other").Add<BoxCollider>();
        owner.SetActive(c.isOwnerActive);
        Time::SetScale(c.scale);
        Step(c.seconds);
        Step(c.seconds);
        std::sort(log.begin(), log.end());
        log.erase(std::unique(log.begin(), log.end()), log.end());
        EXPECT_THAT(log, testing::UnorderedElementsAreArray(c.expected)) << c.name;
    }
}

// Inside one long frame timers fire in the order in which they fell due, as they would over several short frames.
TEST_F(FrameOrder, TimersFireInTheOrderTheyFellDue) {
    struct Timer {
        const char* name;
        float seconds;
        Timebase timebase = Timebase::Scaled;
        bool isRhythm = false;
    };
    struct Case {
        const char* name;
        float scale;
        std::vector<Timer> timers;
        std::vector<std::string> expected;
    };
    using enum Timebase;
    const Case cases[] = {
        {"made in reverse", 1, {{"c", 0.03f}, {"b", 0.02f}, {"a", 0.01f}}, {"a", "b", "c"}},
        {"a rhythm around a single timer",
         1,
         {{"once", 0.03f}, {"tick", 0.02f, Scaled, true}},
         {"tick", "once", "tick"}},
        {"falling due together",
         1,
         {{"first", 0.02f}, {"second", 0.02f}, {"third", 0.02f}},
         {"first", "second", "third"}},
        // Scaled 0.05 s is 0.025 s of the frame at double speed.
        {"double speed", 2, {{"scaled", 0.05f}, {"unscaled", 0.02f, Unscaled}}, {"unscaled", "scaled"}},
        // Scaled 0.005 s is 0.01 s of the frame at half speed.
        {"half speed", 0.5f, {{"unscaled", 0.02f, Unscaled}, {"scaled", 0.005f}}, {"scaled", "unscaled"}},
        {"time scale 0", 0, {{"scaled", 0.01f}, {"unscaled", 0.02f, Unscaled}}, {"unscaled"}},
        // With no scaled time in the frame, a timer of none fell due at its start.
        {"time scale 0 and a timer of no length",
         0,
         {{"unscaled", 0.02f, Unscaled}, {"scaled", 0}},
         {"scaled", "unscaled"}},
    };
    for (const Case& c : cases) {
        Restart();
        Time::SetScale(c.scale);
        for (const Timer& timer : c.timers) {
            if (timer.isRhythm) {
                Every(scope, timer.seconds, Note(timer.name), timer.timebase);
            } else {
                After(scope, timer.seconds, Note(timer.name), timer.timebase);
            }
        }
        Step();
        EXPECT_THAT(log, ElementsAreArray(c.expected)) << c.name;
    }
}

// At time scale 0 every kind of timed work holds on scaled time and goes on on unscaled time.
TEST_F(FrameOrder, AtTimeScale0OnlyUnscaledWorkGoesOn) {
    struct Case {
        const char* name;
        std::function<void(Timebase, Action)> arm;
    };
    const Case cases[] = {
        {"timer", [this](Timebase timebase, Action action) { After(scope, 0.01f, action, timebase); }},
        {"rhythm", [this](Timebase timebase, Action action) { Every(scope, 0.01f, action, timebase); }},
        {"repeat while",
         [this](Timebase timebase, Action action) {
             RepeatWhile(
                 scope, 0.01f,
                 [action] {
                     action();
                     return true;
                 },
                 timebase);
         }},
        {"tween",
         [this](Timebase timebase, Action action) {
             const Tween tween = TweenMoveX(Object::Create("tweened"), 1, 0.01f).OnComplete(scope, action);
             if (timebase == Timebase::Unscaled) tween.Unscaled();
         }},
    };
    for (const Case& c : cases) {
        for (const Timebase timebase : {Timebase::Scaled, Timebase::Unscaled}) {
            Restart();
            Time::SetScale(0);
            bool hasRun = false;
            c.arm(timebase, [&] { hasRun = true; });
            Step();
            Step();
            EXPECT_EQ(hasRun, timebase == Timebase::Unscaled) << c.name;
        }
    }
}

TEST_F(FrameOrder, AStallIsOneFrameOfTheLongestLength) {
    After(scope, kFrame - 0.001f, Note("within"));
    After(scope, kFrame + 0.001f, Note("beyond"));
    Step(60);
    EXPECT_EQ(Time::Now(), kFrame);
    EXPECT_THAT(log, ElementsAre("within"));
}

// Components are created when their object is first active with its whole template built, children first.
TEST_F(FrameOrder, AComponentIsCreatedOnceItsObjectIsBuiltAndShown) {
    Object& panel = Object::Create("panel", nullptr, [this](Object& built) {
        built.Add<Probe>(log);
        built.AddChild("child").Add<Probe>(log);
        built.AddChild("hidden").Add<Probe>(log).SetActive(false);
        log.emplace_back("built");
    });
    EXPECT_THAT(log, ElementsAre("built", "create child", "create panel"));
    log.clear();
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_THAT(log, ElementsAre());
    FindObject("hidden", Search::All)->SetActive(true);
    Step();
    EXPECT_THAT(log, ElementsAre("create hidden", "start child", "start panel", "start hidden"));
}

}  // namespace
}  // namespace qv
