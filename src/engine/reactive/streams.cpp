#include "engine/reactive/streams.h"

#include <array>
#include <vector>

#include "engine/core/time.h"

namespace qv {
namespace {

struct FrameTask : Task {
    using Task::Task;

    bool IsOver() const { return !IsLive() || (isSourceActive && !source.IsAlive()); }

    Life source;
    const bool* isSourceActive = nullptr;
    Condition filter;
    Condition step;
};

std::array<std::vector<std::shared_ptr<FrameTask>>, 3> tasksByPhase;

void Emit(FrameTask& task) {
    if (task.isSourceActive && !*task.isSourceActive) return;
    if (task.filter && !task.filter()) return;
    if (!task.step()) task.End();
}

}  // namespace

FrameStream FrameStream::Where(Condition condition) const {
    FrameStream filtered = *this;
    filtered._filter = _filter ? [outer = _filter, condition] { return outer() && condition(); } : condition;
    return filtered;
}

Subscription FrameStream::Run(Owner owner, Condition step) const {
    auto task = std::make_shared<FrameTask>(owner);
    task->source = _source;
    task->isSourceActive = _isSourceActive;
    task->filter = _filter;
    task->step = std::move(step);
    return Subscription(tasksByPhase[static_cast<int>(_phase)].emplace_back(std::move(task)));
}

Subscription FrameStream::Subscribe(Owner owner, Action action) const {
    return Run(owner, [action = std::move(action)] {
        action();
        return true;
    });
}

Subscription FrameStream::When(Owner owner, Condition condition, Action action) const {
    return While(owner, std::not_fn(std::move(condition)), {}, std::move(action));
}

Subscription FrameStream::While(Owner owner, Condition condition, Action action, Action onEnd) const {
    return Run(owner, [condition = std::move(condition), action = std::move(action), onEnd = std::move(onEnd)] {
        const bool holds = condition();
        if (const Action& next = holds ? action : onEnd) next();
        return holds;
    });
}

Subscription NextFrame(Owner owner, Action action) {
    const auto hasFrameEnded = [frame = Time::Frame()] { return Time::Frame() > frame; };
    return GlobalFrames().When(owner, hasFrameEnded, std::move(action));
}

void RunFrameStreams(FramePhase phase) {
    auto& tasks = tasksByPhase[static_cast<int>(phase)];
    bool hasFinishedTasks = false;
    // By index and to the present end: what subscribes meanwhile waits for the next frame.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->IsOver()) {
            hasFinishedTasks = true;
        } else {
            Emit(*tasks[i]);
        }
    }
    if (hasFinishedTasks) std::erase_if(tasks, [](const auto& task) { return task->IsOver(); });
}

void ClearFrameStreams() {
    for (auto& tasks : tasksByPhase) tasks.clear();
}

}  // namespace qv
