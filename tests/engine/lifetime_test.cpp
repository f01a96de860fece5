// Every callback has an owner and ends with it, and handles tell when their target is gone.

#include <gmock/gmock.h>

#include <optional>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/reactive/reactive.h"
#include "engine/reactive/routine.h"
#include "engine/reactive/timers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"

namespace qv {
namespace {

using testing::ElementsAre;

// There is no form without an owner.
template <class... Args>
concept SetsATimer = requires(Args... args) {
    // Satisfied when a call of After with these argument types compiles, so a missing overload can
    // be tested as a value instead of stopping the build.
    After(args...);
};
// Both halves matter: the first shows that the call compiles with a Scope in front, so the failure
// of the second can come only from the owner being left out.
static_assert(SetsATimer<Scope&, float, Action> && !SetsATimer<float, Action>);

// Waits before the first call, so starting the routine does not itself run the action. The loop
// has no exit of its own: the routine goes on until its owner ends it.
Routine EveryFrameAfterTheFirst(Action action) {
    for (;;) {
        co_await Wait{};
        action();
    }
}

// Records the moment at which its component is really destroyed, as opposed to being marked for
// it. The log is held by reference and must outlive the component.
struct Probe : Component {
    explicit Probe(std::vector<std::string>& lines) : log(lines) {}
    void OnDestroy() override { log.push_back("destroy " + Self().Name); }
    std::vector<std::string>& log;
};

class Lifetimes : public testing::Test {
protected:
    // The default step of 0.02 s is what the delays in these tests are measured against: 0.05 s
    // comes due in the third frame, after 0.02, 0.04 and 0.06.
    void Run(int frames, float seconds = 0.02f) {
        for (int i = 0; i < frames; ++i) engine->Step(seconds);
    }
    // Ends the old engine before building the next in the same storage. References and pointers to
    // objects of the old one must not be used afterwards.
    void Restart() {
        engine.reset();
        engine.emplace();
    }

    // Optional so that Restart can replace it within a single test.
    std::optional<Engine> engine{std::in_place};
    std::vector<std::string> log;
    // Declared last and so destroyed first, before the log and the engine which the callbacks that
    // it owns make use of.
    Scope scope;
};

// Each kind of callback, under each way in which its owner can go. Left alone, each is called.
TEST_F(Lifetimes, NoCallbackOutlivesItsOwner) {
    // One way of registering an action: arm ties the action to the given owner and leaves it to be
    // called later.
    struct Callback {
        const char* name;
        std::function<void(Owner, Action)> arm;
    };
    // These three live outside the engine and so survive Restart. The loop below has to raise,
    // change or call them by hand, and clears the event and the wrapper after each case.
    Event<> event;
    Reactive<int> value;
    std::function<void()> owned;
    // Sources and tweened objects are created apart from the owner, so they stay when it goes and
    // only the owner's end can silence the callback. The delays all fit in the 0.1 s that the loop
    // counts: the longest, three repeats at 0.03 s, takes 0.09 s.
    const Callback callbacks[] = {
        {"listener", [&](Owner owner, Action action) { event.AddListener(owner, action); }},
        {"reactive value", [&](Owner owner, Action action) { value.Subscribe(owner, [action](int) { action(); }); }},
        {"frame stream", [](Owner owner, Action action) { GlobalFrames().Subscribe(owner, action); }},
        {"another's frame stream",
         [](Owner owner, Action action) { Object::Create("source").Frames().Subscribe(owner, action); }},
        {"late stream",
         [](Owner owner, Action action) { Object::Create("source").LateFrames().Subscribe(owner, action); }},
        {"watcher",
         [&](Owner owner, Action action) {
             Watch(
                 owner, [&] { return value.Value(); }, [action](int) { action(); });
         }},
        {"when",
         [](Owner owner, Action action) {
             // False while the callback is being armed and true within the five counted frames, so
             // that the call falls where it is counted.
             GlobalFrames().When(
                 owner, [] { return Time::Frame() > 3; }, action);
         }},
        {"while",
         [](Owner owner, Action action) {
             GlobalFrames().While(
                 owner, [] { return true; }, action);
         }},
        {"next frame", [](Owner owner, Action action) { NextFrame(owner, action); }},
        {"timer", [](Owner owner, Action action) { After(owner, 0.05f, action); }},
        {"unscaled timer", [](Owner owner, Action action) { After(owner, 0.05f, action, Timebase::Unscaled); }},
        {"rhythm", [](Owner owner, Action action) { Every(owner, 0.03f, action); }},
        {"repeat", [](Owner owner, Action action) { Repeat(owner, 0.03f, 3, [action](int) { action(); }); }},
        {"tween update",
         [](Owner owner, Action action) {
             // Lasts a whole second, so the tween is still running, and still updating, in every
             // counted frame.
             TweenFraction(Object::Create("tweened"), 1, {}, {}).OnUpdate(owner, action);
         }},
        {"tween completion",
         [](Owner owner, Action action) {
             TweenFraction(Object::Create("tweened"), 0.05f, {}, {}).OnComplete(owner, action);
         }},
        {"tween end",
         [](Owner owner, Action action) {
             TweenFraction(Object::Create("tweened"), 0.05f, {}, {}).OnEnd(owner, action);
         }},
        {"sequence call",
         [](Owner owner, Action action) { Sequence(Object::Create("tweened")).Wait(0.05f).Call(owner, action); }},
        {"routine", [](Owner owner, Action action) { StartRoutine(owner, EveryFrameAfterTheFirst(action)); }},
        {"owned wrapper", [&](Owner owner, Action action) { owned = Owned(owner, action); }},
    };

    // One way for an owner to go. The function owner makes it and end takes it away; ends says
    // whether the callback must then fall silent. An inactive owner has not gone, so its callbacks
    // are still called.
    struct Ending {
        const char* name;
        bool ends;
        std::function<Owner()> owner;
        std::function<void()> end;
    };
    // Set by an ending's owner function and read by its end function, so owner must run first.
    Object* object = nullptr;
    Probe* component = nullptr;
    Scope first;
    Scope second;
    // Remembers the new object in the shared pointer while handing it out as an owner.
    const auto anObject = [&]() -> Owner { return *(object = &Object::Create("owner")); };
    const Ending endings[] = {
        {"none", false, anObject, [] {}},
        {"it is inactive", false, anObject, [&] { object->SetActive(false); }},
        {"its object is destroyed", true, anObject, [&] { object->Destroy(); }},
        {"its component is removed", true,
         [&]() -> Owner { return *(component = &Object::Create("owner").Add<Probe>(log)); },
         [&] { component->Remove(); }},
        {"its scope ends", true, [&]() -> Owner { return first; }, [&] { first.End(); }},
        {"its pooled use ends", true, [&]() -> Owner { return (object = &Object::Create("owner"))->Use(); },
         [&] { object->Recycle(); }},
        {"either of two owners goes", true,
         [&]() -> Owner {
             // Only the second scope is ended below: one of two owners going is enough, though the
             // first is still there.
             return {first, second};
         },
         [&] { second.End(); }},
    };

    for (const Callback& callback : callbacks) {
        for (const Ending& ending : endings) {
            // A new engine for each pair, so that objects and timers left by one case cannot count
            // in the next.
            Restart();
            int calls = 0;
            // Last in a frame, since what is destroyed or removed goes only when the frame ends.
            Object::Create("stage").LateFrames().When(
                scope, [] { return true; },
                [&] {
                    // Armed and ended within the same frame, which leaves no full frame in which
                    // the owner is alive after arming.
                    callback.arm(ending.owner(), [&] { ++calls; });
                    ending.end();
                });
            Run(1);
            // Calls made in the arming frame do not count: a subscription may report at once, and
            // a destroyed owner is really gone only after the frame.
            calls = 0;
            // Five frames of 0.02 s make 0.1 s, and in each the event, the value and the wrapper
            // are set off as well, whichever kind is under test.
            for (int i = 0; i < 5; ++i) {
                event.Invoke();
                // Counts 1 to 5 and starts at 1 again in the next case, so every assignment is a
                // change and none can be passed over as equal to the old value.
                value = i + 1;
                // Empty except in the case of the owned wrapper, and calling an empty
                // std::function throws.
                if (owned) owned();
                Run(1);
            }
            EXPECT_EQ(calls > 0, !ending.ends) << callback.name << " when " << ending.name;
            // The event and the wrapper may still hold an action that refers to this round's
            // counter, which is about to go out of scope.
            event.RemoveAllListeners();
            owned = {};
        }
    }
}

// Destroying and removing take effect for handles when the frame ends, while recycling ends a use
// on the spot. The object that was recycled lives on and hands out a new use.
TEST_F(Lifetimes, HandlesTestFalseOnceTheirTargetIsGone) {
    Object& parent = Object::Create("parent");
    const Ref<Object> child = parent.AddChild("child");
    const Ref<Probe> component = Object::Create("holder").Add<Probe>(log);
    const Ref<Object> kept = Object::Create("kept");
    const Life use = kept->Use();
    parent.Destroy();
    component->Remove();
    EXPECT_TRUE(child && component) << "handles hold until the frame ends";
    // The child is hidden as soon as its parent is destroyed, although its handle still holds.
    EXPECT_FALSE(child->IsActive());
    kept->Recycle();
    EXPECT_FALSE(use.IsAlive()) << "a use ends at once";
    EXPECT_TRUE(Life(kept->Use()).IsAlive() && Life(kept->Use()) != use);
    Run(1);
    EXPECT_FALSE(child);
    EXPECT_FALSE(component);
    EXPECT_EQ(child.Get(), nullptr);
    EXPECT_TRUE(kept && Life(kept->Use()).IsAlive());
    // The holder itself was not destroyed: removing the component is what ran OnDestroy.
    EXPECT_THAT(log, ElementsAre("destroy holder"));
    // A new object in the freed slot is not the old one.
    Object::Create("newcomer");
    EXPECT_FALSE(child);
}

// The click handler goes on using its button after destroying it; the sanitizers see any early free.
TEST_F(Lifetimes, AButtonMayBeDestroyedInsideItsOwnClick) {
    Object& canvas = Object::Create("canvas");
    canvas.Add<Canvas>();
    Object& face = canvas.AddChild("button");
    face.SetSize({100, 100});
    // Its entry comes last in the log, which shows that the destruction waited for both listeners.
    face.Add<Probe>(log);
    auto& button = face.Add<Button>();
    // The button owns the very listener that destroys it, so the closure, the button and its
    // object must all stay usable until the frame ends. Only IsActive changes at once.
    button.OnClick.AddListener(button, [&] {
        button.Self().Destroy();
        log.push_back((button.IsActive() ? "shown " : "hidden ") + button.Self().Name);
    });
    button.OnClick.AddListener(button, [&] { log.emplace_back("the second listener still hears it"); });
    using Kind = InputEvent::Kind;
    // A press in one frame and a release in the next, both at the same point on the button, make
    // one click.
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) {
        const InputEvent event{.kind = kind, .position = {360, 640}};
        engine->Step(0.02f, {&event, 1});
    }
    EXPECT_THAT(log, ElementsAre("hidden button", "the second listener still hears it", "destroy button"));
    EXPECT_EQ(FindObject("button", Search::All), nullptr);
}

// A scope can be used again after End, which touches only what was registered before it. A
// subscription is a handle to one callback and does not own it.
TEST_F(Lifetimes, AScopeEndsWhatItOwnsSoFarAndASubscriptionEndsOneThing) {
    // Makes an action that holds its own copy of the text, as it runs long after the argument is
    // gone.
    const auto note = [this](std::string what) { return [this, what] { log.push_back(what); }; };
    After(scope, 0.01f, note("ended with the scope"));
    scope.End();
    After(scope, 0.01f, note("owned afterwards"));
    const Subscription cancelled = Every(scope, 0.01f, note("cancelled"));
    Every(scope, 0.01f, note("kept"));
    Subscription dropped = After(scope, 0.01f, note("dropped"));
    // Letting go of the handle does not cancel: the timer belongs to the scope and still fires.
    dropped = {};
    cancelled.Cancel();
    // Cancelling a second time has no effect, and in particular does not reach the other timers of
    // the scope.
    cancelled.Cancel();
    // A single step of 0.015 s passes 0.01 but not 0.02, so the repeating timer fires exactly
    // once. The log follows the order of arming.
    Run(1, 0.015f);
    EXPECT_FALSE(cancelled.IsActive());
    EXPECT_THAT(log, ElementsAre("owned afterwards", "kept", "dropped"));
}

// An invocation runs over the listeners that it began with, whatever they do to the event.
TEST_F(Lifetimes, AnEventSurvivesWhatItsListenersDoToIt) {
    // The first listener performs act during an invocation. The expected log covers that
    // invocation and a second one, if the event still exists.
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<Event<>>&, Subscription&)> act;
        std::vector<std::string> expected;
    };
    // Cancelling the later listener silences it even in the running invocation, whereas removing
    // all listeners takes effect from the next one. An added listener is likewise first heard in
    // the next.
    const Case cases[] = {
        {"adds a listener",
         [this](auto& event, auto&) { event->AddListener(scope, [this] { log.emplace_back("added"); }); },
         {"act", "later", "act", "later", "added"}},
        {"removes them all", [](auto& event, auto&) { event->RemoveAllListeners(); }, {"act", "later"}},
        {"cancels the later one", [](auto&, auto& later) { later.Cancel(); }, {"act", "act"}},
        {"raises it again",
         [](auto& event, auto&) { event->Invoke(); },
         {"act", "act", "later", "later", "act", "act", "later", "later"}},
        {"destroys it", [](auto& event, auto&) { event.reset(); }, {"act", "later"}},
    };
    for (const Case& c : cases) {
        log.clear();
        auto event = std::make_unique<Event<>>();
        // Declared ahead of the first listener, which captures it by reference, and filled in once
        // the second has been added.
        Subscription later;
        int depth = 0;
        event->AddListener(scope, [&] {
            log.emplace_back("act");
            // Acts only in the outermost call. Without the counter, raising the event again would
            // recurse without end; with it, the nested run logs act and later, and the outer run
            // then goes on to its own later.
            if (depth++ == 0) c.act(event, later);
        });
        later = event->AddListener(scope, [this] { log.emplace_back("later"); });
        // The event may be gone before its invocation ends.
        Event<>* const raised = event.get();
        raised->Invoke();
        // Lets the second invocation act again, which is why raising again logs the same four
        // entries twice.
        depth = 0;
        if (event) event->Invoke();
        EXPECT_THAT(log, testing::ElementsAreArray(c.expected)) << c.name;
    }
}

// Managers are kept across scenes, and what they own goes on; what the old scene owned ends with it.
TEST_F(Lifetimes, KeptObjectsAndTheirCallbacksOutliveTheScene) {
    Scenes::Register(1, "next", {});
    Object& kept = Object::Create("manager");
    kept.KeepAcrossScenes();
    Object& local = Object::Create("screen");
    Every(kept, 0.02f, [this] { log.emplace_back("kept"); });
    Every(local, 0.02f, [this] { log.emplace_back("local"); });
    // The old scene ends before its timers could fire in the next frame: otherwise the log would
    // hold an entry from the local object, whose rhythm is the same as the kept one's.
    Scenes::Load(1);
    Run(2);
    EXPECT_THAT(log, ElementsAre("kept", "kept"));
    EXPECT_EQ(FindObject("manager"), &kept);
}

}  // namespace
}  // namespace qv
