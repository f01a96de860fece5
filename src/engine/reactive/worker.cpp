/*
 * Runs jobs one by one on a thread that Queue starts when needed. A job moves from waiting to
 * running to done under the mutex, and DeliverWork hands over the results on the main thread. An
 * ended job keeps its place in the line and passes through to done without being started.
 */
#include "engine/reactive/worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace qv {
namespace {

// Jobs are made and freed on the main thread only; the worker only runs them.
struct Worker {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::shared_ptr<WorkerJob>> waiting;
    std::shared_ptr<WorkerJob> running;
    std::vector<std::shared_ptr<WorkerJob>> done;
    // Last, so that it is destroyed first and joined while the members it uses still exist.
    std::jthread thread;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

void Serve(const std::stop_token& quit) {
    Worker& worker = TheWorker();
    std::unique_lock lock(worker.mutex);
    // After a stop request the wait returns at once with the predicate's answer, so jobs still
    // waiting are passed on before the loop ends.
    while (worker.wake.wait(lock, quit, [&] { return !worker.waiting.empty(); })) {
        worker.running = std::move(worker.waiting.front());
        worker.waiting.pop_front();
        WorkerJob& job = *worker.running;
        lock.unlock();
        if (!job.StopToken().stop_requested()) job.Run();
        lock.lock();
        worker.done.push_back(std::move(worker.running));
    }
}

}  // namespace

Subscription detail::Queue(std::shared_ptr<WorkerJob> job) {
    Worker& worker = TheWorker();
    Subscription subscription(job);
    const std::scoped_lock lock(worker.mutex);
    if (!worker.thread.joinable()) worker.thread = std::jthread(Serve);
    worker.waiting.push_back(std::move(job));
    worker.wake.notify_one();
    return subscription;
}

void DeliverWork() {
    Worker& worker = TheWorker();
    std::vector<std::shared_ptr<WorkerJob>> done;
    {
        const std::scoped_lock lock(worker.mutex);
        // Taken out under the lock and delivered without it, since a callback may queue more work,
        // which locks the same mutex.
        done.swap(worker.done);
        for (const auto& job : worker.waiting)
            if (!job->IsLive()) job->End();
        if (worker.running && !worker.running->IsLive()) worker.running->End();
    }
    for (const auto& job : done) {
        if (!job->IsLive()) continue;
        job->End();
        job->Deliver();
    }
}

void StopWorker() {
    Worker& worker = TheWorker();
    {
        const std::scoped_lock lock(worker.mutex);
        for (const auto& job : worker.waiting) job->End();
        if (worker.running) worker.running->End();
    }
    // Assigning an empty thread requests a stop and joins, which needs the mutex free; the lists
    // then have no other user.
    worker.thread = {};
    worker.waiting.clear();
    worker.done.clear();
}

bool IsWorkerBusy() {
    Worker& worker = TheWorker();
    const std::scoped_lock lock(worker.mutex);
    return !worker.waiting.empty() || worker.running || !worker.done.empty();
}

}  // namespace qv
