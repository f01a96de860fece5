/*
 * Drives a coroutine from the global frame stream: StartRoutine resumes it once, then a While task
 * resumes it whenever its last wait is over and ends once it is done.
 */
#include "engine/reactive/routine.h"

#include "engine/core/time.h"
#include "engine/reactive/streams.h"

namespace qv {

class RoutineRunner {
public:
    explicit RoutineRunner(Routine routine) : _routine(std::move(routine)) {}

    bool IsDone() const { return _routine._handle.done(); }
    bool IsDue() const { return Time::Frame() > _frame && Time::Now() >= _due; }

    void Resume() {
        _routine._handle.resume();
        // A wait of 0 is due at once, so the frame number is what holds it back until the next
        // frame.
        _frame = Time::Frame();
        _due = Time::Now() + _routine._handle.promise().lastWait.seconds;
    }

private:
    Routine _routine;
    std::uint64_t _frame = 0;
    double _due = 0;
};

Subscription StartRoutine(Owner owner, Routine routine) {
    auto runner = std::make_shared<RoutineRunner>(std::move(routine));
    runner->Resume();
    const auto isRunning = [runner] { return !runner->IsDone(); };
    return GlobalFrames().While(owner, isRunning, [runner] {
        if (runner->IsDue()) runner->Resume();
    });
}

}  // namespace qv
