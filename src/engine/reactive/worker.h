#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <utility>

#include "engine/reactive/subscription.h"

namespace qv {

// Work too long for a frame, such as decoding a picture, runs on one thread of the engine's own, a job at a time in
// the order given. Its result goes to its callback on the main thread at the start of a frame, while its owner lives.
// The work touches nothing but what it holds: no game object, no log. Ending the job, or its owner, asks the work to
// stop and drops its result.
class WorkerJob : public Task {
public:
    explicit WorkerJob(Owner owner) : Task(owner) {}
    void End() override {
        Task::End();
        _stopper.request_stop();
    }

    virtual void Run() = 0;      // on the worker
    virtual void Deliver() = 0;  // on the main thread

    std::stop_token StopToken() const { return _stopper.get_token(); }

private:
    std::stop_source _stopper;
};

namespace detail {
Subscription Queue(std::shared_ptr<WorkerJob> job);
}  // namespace detail

// `work` is called with a stop token and returns the result, which `done` takes.
template <class Work, class Done>
Subscription OnWorker(Owner owner, Work work, Done done) {
    using Result = std::invoke_result_t<Work&, const std::stop_token&>;
    class Job : public WorkerJob {
    public:
        Job(Owner owner, Work work, Done done) : WorkerJob(owner), _work(std::move(work)), _done(std::move(done)) {}
        // What the work holds goes as soon as it is done with.
        void Run() override {
            _result.emplace((*_work)(StopToken()));
            _work.reset();
        }
        void Deliver() override {
            if (_result) _done(std::move(*_result));
        }

    private:
        std::optional<Work> _work;
        Done _done;
        std::optional<Result> _result;
    };
    return detail::Queue(std::make_shared<Job>(owner, std::move(work), std::move(done)));
}

// The engine's side: at the start of a frame, and at its end, which waits for the work under way to stop.
void DeliverWork();
void StopWorker();
// Whether any job waits, runs or is yet to be delivered.
bool IsWorkerBusy();

}  // namespace qv
