/*
 * Drives a whole engine by hand, one step at a time, and checks when scenes, components, events,
 * timers, tweens, physics and input take effect. Callbacks append a word to a log that the fixture
 * holds, and most checks compare that log, so they test order and count as well as occurrence.
 * Work is tied to an owner, either an object or the fixture's scope, and ends with it. Engine time
 * advances only through the steps, so a test can change state between two of them and know exactly
 * which frame sees it.
 */
#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/reactive/reactive.h"
#include "engine/reactive/routine.h"
#include "engine/reactive/timers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/motion.h"
#include "engine/widgets/canvas_group.h"

namespace qv {
namespace {

using testing::ElementsAre;

class EngineCore : public testing::Test {
protected:
    // Rounds to whole steps, since a product such as 0.1f times 60 need not be exactly 6. Half a
    // second is 30 steps at the default rate.
    void Run(float seconds, int fps = 60) {
        for (long i = std::lround(seconds * static_cast<float>(fps)); i > 0; --i)
            engine.Step(1.0f / static_cast<float>(fps));
    }
    // The action keeps its own copy of the text but only a pointer to the fixture, so it must not
    // run after the test ends.
    Action Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    BoxCollider& Box(std::string name, Vec3 position, Vec2 size) {
        auto& box = Object::Create(std::move(name)).Add<BoxCollider>();
        box.SetPosition(position);
        box.Size = size;
        return box;
    }

    // Members are destroyed in reverse order, so the log outlives the scope and the engine. A
    // Probe that writes its last line while the engine is torn down still finds the vector alive.
    std::vector<std::string> log;
    Engine engine;
    Scope scope;
};

// Holds a reference to the caller's log, which must therefore outlive the component.
struct Probe : Component {
    explicit Probe(std::vector<std::string>& lines) : log(lines) {}
    void OnCreate() override { log.push_back("create " + Self().Name); }
    void OnStart() override { log.push_back("start " + Self().Name); }
    void OnDestroy() override { log.push_back("destroy " + Self().Name); }
    std::vector<std::string>& log;
};

TEST_F(EngineCore, ASceneIsCreatedThenReportedThenStartedAndHiddenPanelsWait) {
    Scenes::Register(1, "one", [this](Object& scene) {
        Object& shown = scene.AddChild("shown");
        shown.Add<Probe>(log);
        shown.AddChild("child").Add<Probe>(log);
        // Inactive before the scene is finished, so it logs neither a create nor a start.
        scene.AddChild("hidden").Add<Probe>(log).SetActive(false);
    });
    const Ref<Object> old = Object::Create("old");
    const Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    Scenes::Load(1, scope, Note("loaded"));
    Run(0.1f);
    EXPECT_THAT(log, ElementsAre("create child", "create shown", "loaded", "start child", "start shown"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}

// Removal shows at once, before any step. The steps at the end check that clearing away the first
// group does not take the second, of the same type, with it.
TEST_F(EngineCore, AComponentIsFoundByTypeUntilItIsRemoved) {
    Object& object = Object::Create("object");
    object.Add<Probe>(log);
    auto& first = object.Add<CanvasGroup>();
    EXPECT_EQ(object.Get<CanvasGroup>(), &first);
    EXPECT_EQ(object.Get<Probe>(), object.Components()[0].get());
    first.Remove();
    EXPECT_EQ(object.Get<CanvasGroup>(), nullptr);
    auto& second = object.Add<CanvasGroup>();
    EXPECT_EQ(object.Get<CanvasGroup>(), &second);
    Run(0.1f);
    EXPECT_EQ(object.Get<CanvasGroup>(), &second);
}

TEST_F(EngineCore, NothingCallsBackOnceItsOwnerIsGone) {
    Object& owner = Object::Create("owner");
    Event<> event;
    event.AddListener(owner, Note("listener"));
    After(owner, 0.5f, Note("timer"));
    GlobalFrames().When(
        owner, [] { return Time::Now() > 0.5; }, Note("watcher"));
    // The tween moves another object, which lives on. Only the owner of the callback is gone, and
    // that alone must silence it.
    TweenMoveX(Object::Create("other"), 1, 0.5f).OnComplete(owner, Note("tween"));
    // With two owners, the loss of either ends the timer: the scope is still alive here.
    After({scope, owner}, 0.5f, Note("shared"));
    owner.Destroy();
    Run(1);
    event.Invoke();
    EXPECT_THAT(log, ElementsAre());
    EXPECT_EQ(Task::Count(), 1U) << "only the event may still hold its dead listener";
}

TEST_F(EngineCore, AnObjectCanBeDestroyedInsideItsOwnCallback) {
    const Ref<Probe> probe = Object::Create("it").Add<Probe>(log);
    probe->EveryFrame([&] {
        // The object stays usable until its callback returns, so its name can still be read on the
        // next line. The destroy line follows later, and the remaining steps do not call back
        // again.
        probe->Self().Destroy();
        log.push_back("still " + probe->Self().Name);
    });
    Run(0.1f);
    EXPECT_THAT(log, ElementsAre("create it", "start it", "still it", "destroy it"));
    // A reference that checked only whether its slot is in use would come alive again here,
    // pointing at a stranger.
    Object::Create("takes the freed slot");
    EXPECT_FALSE(probe);
}

TEST_F(EngineCore, AnEventRunsOverTheListenersItBeganWith) {
    Event<> event;
    // The nested call sees the new list and logs "new". The outer call then goes on with the list
    // it began with, so "second" still runs although it was removed, and "new" is not run again.
    // The second outer call finds only "new".
    event.AddListener(scope, [&] {
        event.RemoveAllListeners();
        event.AddListener(scope, Note("new"));
        event.Invoke();
    });
    event.AddListener(scope, Note("second"));
    event.Invoke();
    event.Invoke();
    EXPECT_THAT(log, ElementsAre("new", "second", "new"));
}

TEST_F(EngineCore, AReactiveValueReplaysAndThenNotifiesOnChangeOrWhenForced) {
    Reactive<int> value(1);
    std::vector<int> seen;
    // Subscribing delivers the current 1 at once. Assigning an equal 1 is silent, 2 notifies, and
    // forcing 2 notifies although nothing changed.
    value.Subscribe(scope, [&](int now) { seen.push_back(now); });
    value = 1;
    value = 2;
    value.Force(2);
    EXPECT_THAT(seen, ElementsAre(1, 2, 2));
}

TEST_F(EngineCore, TimeScaleZeroHoldsTimedWorkAndInactivityHoldsOnlyTheFrameStream) {
    Object& object = Object::Create("it");
    int frames = 0;
    object.Frames().Subscribe(object, [&] { ++frames; });
    After(object, 0.5f, Note("timer"));
    TweenMoveX(object, 1, 0.6f).OnComplete(object, Note("tween"));
    // The action is passed as a parameter because a coroutine keeps its parameters in its own
    // frame, whereas a lambda's captures live in the lambda object and can be gone by the time it
    // resumes.
    const auto routine = [](Action done) -> Routine {
        co_await Wait{0.7f};
        done();
    };
    StartRoutine(object, routine(Note("routine")));
    Time::SetScale(0);
    Run(1);
    EXPECT_THAT(log, ElementsAre());

    Time::SetScale(1);
    object.SetActive(false);
    Run(1);
    // All 60 come from the run at time scale 0. The second run adds none, as the object is
    // inactive, yet its timer, tween and routine finish in order of length.
    EXPECT_EQ(frames, 60);
    EXPECT_THAT(log, ElementsAre("timer", "tween", "routine"));
}

TEST_F(EngineCore, FrameStreamsKeepTheirOrderAndWhatArrivesOrEndsMidFrameTakesEffectAtOnceOrNextFrame) {
    Object& first = Object::Create("first");
    Object& second = Object::Create("second");
    bool isOpen = false;
    Subscription cancelled;
    first.Frames().Subscribe(scope, Note("first"));
    second.Frames().Subscribe(scope, [&] {
        log.emplace_back("second");
        if (Time::Frame() != 1) return;
        // Joins a stream that is already being run, so it is first heard in the next frame. The
        // cancellation below works within this frame: the cancelled subscriber was due after this
        // one and never runs.
        first.Frames().Subscribe(scope, Note("joined"));
        cancelled.Cancel();
    });
    cancelled = first.Frames().Subscribe(scope, Note("cancelled"));
    second.Frames().Where([&] { return isOpen; }).Subscribe(scope, Note("filtered"));
    GlobalFrames().When(
        scope, [] { return Time::Frame() >= 2; }, Note("when"));
    engine.Step(0.01f);
    EXPECT_THAT(log, ElementsAre("first", "second"));
    log.clear();
    isOpen = true;
    engine.Step(0.01f);
    engine.Step(0.01f);
    // Order follows subscription, not object: "joined" belongs to the first object but comes after
    // "filtered". The global stream comes after the objects' streams, and "when" fires once, so
    // the third frame lacks it.
    EXPECT_THAT(log,
                ElementsAre("first", "second", "filtered", "joined", "when", "first", "second", "filtered", "joined"));
    EXPECT_FALSE(cancelled.IsActive());
}

// Tasks of inactive objects are passed over, which must not keep the ended ones alive.
TEST_F(EngineCore, AnInactiveObjectsFrameTasksAreFreedWhenTheyEnd) {
    Object& pooled = Object::Create("pooled");
    Scope use;
    const std::size_t before = Task::Count();
    const Subscription cancelled = pooled.Frames().Subscribe(scope, Note("cancelled"));
    pooled.Frames().Subscribe(use, Note("orphaned"));
    pooled.LateFrames().While(
        scope, [] { return true; }, Note("late"));
    pooled.SetActive(false);
    engine.Step(0.01f);
    cancelled.Cancel();
    use.End();
    engine.Step(0.01f);
    // Three tasks were added; the cancelled one and the one whose scope ended are gone, and the
    // late one remains.
    EXPECT_EQ(Task::Count(), before + 1);
    pooled.Destroy();
    engine.Step(0.01f);
    engine.Step(0.01f);
    EXPECT_EQ(Task::Count(), before);
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(EngineCore, RhythmsAreTheSameAtEveryFrameRateAndAStallIsOneShortFrame) {
    for (const int fps : {30, 60, 144}) {
        int ticks = 0;
        int passes = 0;
        const Subscription interval = Every(scope, 0.02f, [&] { ++ticks; });
        const Tween loop = Sequence(Object::Create("it")).Wait(0.07f).Call(scope, [&] { ++passes; }).Loop();
        Run(3, fps);
        // 3 s hold 150 intervals of 0.02 s and 42 whole passes of 0.07 s. At 30 frames a second a
        // frame is longer than the interval, so some frames must tick twice and the remainder must
        // carry over.
        EXPECT_EQ(ticks, 150) << fps;
        EXPECT_EQ(passes, 42) << fps;
        // Both callbacks refer to counters local to this turn of the loop, while the scope lives
        // on, so they must be stopped here.
        interval.Cancel();
        loop.Kill();
    }
    engine.Step(60);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::kLongestFrame);
}

TEST_F(EngineCore, CompletingRunsCallbacksOnceWhileKillingAndRecyclingDoNot) {
    Object& object = Object::Create("it");
    const Tween completed = TweenMoveX(object, 4, 1).OnComplete(scope, Note("completed"));
    completed.Complete();
    completed.Complete();
    TweenMoveX(object, 9, 1).OnComplete(scope, Note("killed"));
    KillTweens(object);
    TweenMoveX(object, 9, 1).OnComplete(scope, Note("recycled"));
    object.Recycle();
    Run(2);
    EXPECT_THAT(log, ElementsAre("completed"));
    // Completing put the object at 4. The two later tweens end before any step, so neither moves
    // it towards 9.
    EXPECT_EQ(object.Position().x, 4);
}

TEST_F(EngineCore, AxisAndAdditiveTweensCombine) {
    Object& object = Object::Create("it");
    // Moves x alone, which leaves the y that the additive tween below contributes untouched;
    // together they end at (4, 2, 0).
    TweenMoveX(object, 4, 1);
    TweenLocalMoveBy(object, {0, 2, 0}, 0.5f);
    TweenScale(object, Vec3(3), 0.25f).ThenBackwards();
    Run(0.25f);
    EXPECT_NEAR(object.LocalScale().x, 3, 1e-3);
    Run(1);
    EXPECT_NEAR(glm::distance(object.Position(), Vec3(4, 2, 0)), 0, 1e-4);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(EngineCore, ReparentingKeepsTheWorldTransform) {
    Object& parent = Object::Create("parent");
    parent.SetPosition({1, 2, 3});
    parent.SetLocalScale(0.5f);
    parent.SetRotation(90);
    Object& child = Object::Create("child");
    child.SetPosition({4, 5, 6});
    child.SetParent(parent);
    EXPECT_NEAR(glm::distance(child.Position(), Vec3(4, 5, 6)), 0, 1e-4);
    // The parent is at half scale, so the child's local scale has to become 2 to keep this.
    EXPECT_EQ(child.WorldScale(), Vec3(1));
    EXPECT_EQ(child.Rotation(), 0);
}

TEST_F(EngineCore, AFastTriggerMeetsTheNearestThinWallAndThenNoOther) {
    // Made before the nearer wall, so the order of creation cannot pass for the order of distance.
    Box("far", {0, 3, 0}, {1, 0.05f});
    Box("near", {0, 2, 0}, {1, 0.05f});
    BoxCollider& bullet = Box("bullet", {0, 0, 0}, Vec2(0.1f));
    bullet.IsFast = true;
    bullet.OnTriggerEnter.AddListener(scope, [&](BoxCollider& other) {
        log.push_back(other.Self().Name);
        bullet.SetActive(false);
    });
    EXPECT_EQ(BoxCast({0, 1}, Vec2(0.05f), {0, 1}).front()->Self().Name, "near");
    Run(0.1f);
    // The bullet overlaps neither wall at 0 or at 5; only the path between crosses them. Switching
    // it off at the first contact must also drop the second, found on the same path.
    bullet.SetPosition({0, 5, 0});
    Run(0.1f);
    EXPECT_THAT(log, ElementsAre("near"));
}

TEST_F(EngineCore, ContactsFireOnEntryByGrowthOrActivationAndNeverAtTimeScaleZero) {
    BoxCollider& blast = Box("blast", {0, 0, 0}, Vec2(1));
    BoxCollider& target = Box("target", {2, 0, 0}, Vec2(1));
    blast.OnTriggerEnter.AddListener(scope, [&](BoxCollider&) { log.emplace_back("hit"); });
    Time::SetScale(0);
    blast.Self().SetLocalScale(4);
    Run(0.1f);
    EXPECT_EQ(log.size(), 0U);
    Time::SetScale(1);
    // The overlap that arose while time stood still is reported now, and once, though it lasts for
    // six steps.
    Run(0.1f);
    EXPECT_EQ(log.size(), 1U);
    // Off and on again with no step between still counts as a fresh entry.
    target.SetActive(false);
    target.SetActive(true);
    Run(0.1f);
    EXPECT_EQ(log.size(), 2U);
}

TEST_F(EngineCore, APushedBodyRisesAndFalls) {
    auto& body = Object::Create("it").Add<RigidBody>();
    // Pushed once only, so gravity has turned the climb into a fall by the end of the first
    // second.
    body.AddForce({0, 300});
    Run(0.5f);
    EXPECT_NEAR(body.Position().y, 1.75f, 0.1f);
    Run(0.5f);
    EXPECT_LT(body.Velocity().y, 0);
}

TEST_F(EngineCore, AQuickClickSpansTwoFramesAndOneKeyPressIsTakenOnce) {
    using enum InputEvent::Kind;
    const InputEvent events[] = {{.kind = KeyDown, .key = Key::Back},
                                 {.kind = PointerDown, .position = {1, 1}},
                                 {.kind = PointerUp, .position = {9, 9}}};
    // Press and release arrive in one step, yet this frame shows only the press, at its own
    // position. The release and its position wait for the next step, so a quick click is not lost.
    engine.Step(0.01f, events);
    EXPECT_TRUE(Input().IsPointerDown() && !Input().IsPointerUp() && Input().PointerPosition().x == 1);
    EXPECT_TRUE(Input().TakeKeyDown(Key::Back));
    EXPECT_FALSE(Input().TakeKeyDown(Key::Back));
    engine.Step(0.01f);
    EXPECT_TRUE(Input().IsPointerUp() && Input().PointerPosition().x == 9);
    // No release of the key was sent, but a press that was taken does not count as held
    // afterwards.
    EXPECT_FALSE(Input().TakeKeyHeld(Key::Back));
}

}  // namespace
}  // namespace qv
