/*
 * Keeps a list of entries per frame phase and runs one list in each RunFrameStreams call.
 * Subscribe, When, While and NextFrame all come down to FrameStream::Run, which stores an entry
 * and returns a handle to its task. A pass drops entries that are over, skips those whose source
 * is inactive or whose filter fails, and calls the rest. Tasks ended through a subscription raise
 * a flag for their phase, so that a pass otherwise need not follow the pointer to each task.
 */
#include "engine/reactive/streams.h"

#include <array>
#include <vector>

#include "engine/core/time.h"

namespace qv {
namespace {

constexpr std::size_t kPhases = 3;

// Set when a frame task is ended from outside its stream, so that the next pass looks at the tasks themselves.
std::array<bool, kPhases> isEndedElsewhere{};

struct FrameTask : Task {
    FrameTask(Owner owner, FramePhase phase) : Task(owner), phase(static_cast<std::size_t>(phase)) {}

    void End() override {
        Task::End();
        isEndedElsewhere[phase] = true;
    }

    std::size_t phase;
};

// What a frame needs of a task, side by side with the others: most belong to pooled objects that sit inactive, and
// those are passed over without touching anything else.
struct Entry {
    Owner owner;
    Life source;
    const bool* isSourceActive = nullptr;
    bool isOver = false;
    std::shared_ptr<FrameTask> task;
    Condition filter;
    Action action;
    Condition step;

    // The source counts only for an object's stream; the global one has no activity pointer, so
    // its default Life is not asked.
    bool IsOver(bool mayBeEnded) const {
        return isOver || !owner.IsAlive() || (isSourceActive && !source.IsAlive()) || (mayBeEnded && !task->IsLive());
    }
};

struct Phase {
    std::vector<Entry> entries;
    // Subscriptions made while the phase runs, which join it afterwards.
    std::vector<Entry> arrivals;
    bool isRunning = false;
};

std::array<Phase, kPhases> phases;

}  // namespace

FrameStream FrameStream::Where(Condition condition) const {
    FrameStream filtered = *this;
    filtered._filter = _filter ? [outer = _filter, condition] { return outer() && condition(); } : condition;
    return filtered;
}

Subscription FrameStream::Run(Owner owner, Action action, Condition step) const {
    Phase& phase = phases[static_cast<std::size_t>(_phase)];
    Entry& entry = (phase.isRunning ? phase.arrivals : phase.entries)
                       .emplace_back(Entry{
                           .owner = owner,
                           .source = _source,
                           .isSourceActive = _isSourceActive,
                           .task = std::make_shared<FrameTask>(owner, _phase),
                           .filter = _filter,
                           .action = std::move(action),
                           .step = std::move(step),
                       });
    return Subscription(entry.task);
}

Subscription FrameStream::Subscribe(Owner owner, Action action) const {
    return Run(owner, std::move(action), {});
}

Subscription FrameStream::When(Owner owner, Condition condition, Action action) const {
    // While sees the negated condition: false, false, true reads as go on, go on, end, and the
    // action runs as its onEnd in the third frame.
    return While(owner, std::not_fn(std::move(condition)), {}, std::move(action));
}

Subscription FrameStream::While(Owner owner, Condition condition, Action action, Action onEnd) const {
    return Run(owner, {}, [condition = std::move(condition), action = std::move(action), onEnd = std::move(onEnd)] {
        const bool holds = condition();
        if (const Action& next = holds ? action : onEnd) next();
        return holds;
    });
}

Subscription NextFrame(Owner owner, Action action) {
    // Made in frame 10, the condition fails for the rest of frame 10, even if the global phase has
    // yet to run, and holds from 11.
    const auto hasFrameEnded = [frame = Time::Frame()] { return Time::Frame() > frame; };
    return GlobalFrames().When(owner, hasFrameEnded, std::move(action));
}

void RunFrameStreams(FramePhase which) {
    const std::size_t index = static_cast<std::size_t>(which);
    Phase& phase = phases[index];
    // A reference, so that a task cancelled by an earlier entry of this pass is noticed by the
    // later ones.
    bool& mayBeEnded = isEndedElsewhere[index];
    bool hasFinishedTasks = false;
    // What subscribes meanwhile waits for the next frame, and leaves the entries where they are.
    phase.isRunning = true;
    for (Entry& entry : phase.entries) {
        if (entry.IsOver(mayBeEnded)) {
            hasFinishedTasks = entry.isOver = true;
            continue;
        }
        // Read only after IsOver has found the source alive, since the flag is reached through a
        // plain pointer.
        if (entry.isSourceActive && !*entry.isSourceActive) continue;
        if (entry.filter && !entry.filter()) continue;
        if (entry.action) {
            entry.action();
        } else if (!entry.step()) {
            // The base End leaves the phase's flag alone: isOver already marks this entry.
            entry.task->Task::End();
            hasFinishedTasks = entry.isOver = true;
        }
    }
    phase.isRunning = false;
    for (Entry& entry : phase.arrivals) {
        if (!entry.IsOver(mayBeEnded)) phase.entries.push_back(std::move(entry));
    }
    phase.arrivals.clear();
    if (hasFinishedTasks || mayBeEnded) {
        std::erase_if(phase.entries, [&](const Entry& entry) { return entry.IsOver(mayBeEnded); });
        mayBeEnded = false;
    }
}

// Not for use inside a pass, whose loop walks the entries destroyed here.
void ClearFrameStreams() {
    for (Phase& phase : phases) {
        phase.entries.clear();
        phase.arrivals.clear();
    }
    isEndedElsewhere = {};
}

}  // namespace qv
