#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace qv {

class Playtest;

// Runs jobs side by side. The game is one to a process, so each job gets a process, and a new save, of its own; that
// also keeps the results from depending on how many run at once.
struct Workers {
    int processes = 1;
    int fps = 30;

    template <class Result>
    std::vector<Result> Map(std::size_t count, const std::function<Result(Playtest&, std::size_t)>& job) const {
        static_assert(std::is_trivially_copyable_v<Result>);
        std::vector<Result> results(count);
        Run(count, sizeof(Result), results.data(),
            [&job](Playtest& game, std::size_t i, void* slot) { *static_cast<Result*>(slot) = job(game, i); });
        return results;
    }

private:
    using Job = std::function<void(Playtest&, std::size_t, void*)>;
    void Run(std::size_t count, std::size_t resultSize, void* results, const Job& job) const;
};

}  // namespace qv
