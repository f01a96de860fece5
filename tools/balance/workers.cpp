/*
 * Runs each job in a forked process and brings its result back through shared memory. Run starts
 * the children, holds them to the allowed number and collects their exit codes, while RunInNewGame
 * is what a child does. One failed job fails the whole batch.
 */
#include "balance/workers.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/log.h"
#include "playtest/playtest.h"
#include "playtest/temporary_folder.h"

namespace qv {
namespace {

// Of the game's log only the errors are passed on, and they fail the job.
int RunInNewGame(int fps, const std::function<void(Playtest&)>& job) {
    // Keeps the real console for `fail`, since the next line silences standard error.
    const int console = dup(STDERR_FILENO);
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    int status = 0;
    const auto fail = [&](std::string_view reason) {
        dprintf(console, "balance: %s\n", std::string(reason).c_str());
        status = 1;
    };
    ObserveLog([&fail](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) fail(line);
    });
    try {
        // Declared before the game, so the folder outlives it.
        const TemporaryFolder folder;
        Playtest game({.dataFolder = folder.path, .settings = {}, .fps = fps});
        game.ChangeScene("Main");
        job(game);
    } catch (const std::exception& error) {
        fail(error.what());
    }
    return status;
}

bool AwaitChild() {
    int status = 0;
    return wait(&status) > 0 && status == 0;
}

}  // namespace

void Workers::Run(std::size_t count, std::size_t resultSize, void* results, const Job& job) const {
    const std::size_t bytes = count * resultSize;
    // Writes to ordinary memory would stay in the child; a shared mapping shows them to the
    // parent.
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw PlaytestError("no memory for the results");

    // Otherwise children would inherit unwritten output and could print it again.
    std::fflush(nullptr);
    bool isSound = true;
    int running = 0;
    for (std::size_t i = 0; i < count && isSound; ++i) {
        void* slot = static_cast<std::byte*>(shared) + i * resultSize;
        const pid_t child = fork();
        // Leaves without the exit handlers inherited from the parent.
        if (child == 0) _exit(RunInNewGame(fps, [&](Playtest& game) { job(game, i, slot); }));
        isSound = child > 0;
        if (isSound && ++running == processes) {
            isSound = AwaitChild();
            --running;
        }
    }
    // The wait stands first in the condition, so that remaining children are awaited even after a
    // failure.
    for (; running > 0; --running) isSound = AwaitChild() && isSound;

    std::memcpy(results, shared, bytes);
    munmap(shared, bytes);
    if (!isSound) throw PlaytestError("a job failed");
}

}  // namespace qv
