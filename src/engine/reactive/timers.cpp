#include "engine/reactive/timers.h"

#include <algorithm>
#include <vector>

#include "engine/core/time.h"

namespace qv {
namespace {

// Thirty frames of 1/60 s must reach 0.5 s although their sum is rounded.
constexpr double kTolerance = 1e-5;

double Now(Timebase timebase) {
    return timebase == Timebase::Scaled ? Time::Now() : Time::UnscaledNow();
}

struct Timer : Task {
    using Task::Task;

    double Overdue() const { return Now(timebase) - due; }

    // In unscaled seconds, so that scaled and unscaled timers can be told apart at any time scale. With no scaled
    // time in the frame, a scaled timer fell due by the frame's start.
    double FellDueAgo() const {
        if (timebase == Timebase::Unscaled) return Overdue();
        const double scaled = Time::Delta();
        return scaled > 0 ? Overdue() * Time::UnscaledDelta() / scaled : Time::UnscaledDelta() + Overdue();
    }

    Timebase timebase{};
    double due = 0;
    float period = 0;
    Condition tick;
};

std::vector<std::shared_ptr<Timer>> timers;

Timer* MostOverdue(std::size_t count) {
    Timer* found = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *timers[i];
        if (timer.Overdue() < -kTolerance || !timer.IsLive()) continue;
        if (!found || timer.FellDueAgo() > found->FellDueAgo()) found = &timer;
    }
    return found;
}

}  // namespace

Subscription RepeatWhile(Owner owner, float period, Condition tick, Timebase timebase) {
    constexpr float kShortestPeriod = 0.001f;
    auto timer = std::make_shared<Timer>(owner);
    timer->timebase = timebase;
    timer->due = Now(timebase) + period;
    timer->period = std::max(period, kShortestPeriod);
    timer->tick = std::move(tick);
    return Subscription(timers.emplace_back(std::move(timer)));
}

Subscription After(Owner owner, float seconds, Action action, Timebase timebase) {
    auto once = [action = std::move(action)] {
        action();
        return false;
    };
    return RepeatWhile(owner, seconds, std::move(once), timebase);
}

Subscription Every(Owner owner, float period, Action action, Timebase timebase) {
    auto forever = [action = std::move(action)] {
        action();
        return true;
    };
    return RepeatWhile(owner, period, std::move(forever), timebase);
}

Subscription Repeat(Owner owner, float period, int count, std::function<void(int)> action) {
    if (count <= 0) return {};
    return RepeatWhile(owner, period, [action = std::move(action), count, tick = 0]() mutable {
        action(tick++);
        return tick < count;
    });
}

// In the order they fell due, so that a long frame plays out as several short ones would.
void RunTimers() {
    const std::size_t count = timers.size();
    while (Timer* timer = MostOverdue(count)) {
        timer->due += timer->period;
        if (!timer->tick()) timer->End();
    }
    std::erase_if(timers, [](const auto& timer) { return !timer->IsLive(); });
}

void ClearTimers() {
    timers.clear();
}

}  // namespace qv
