/*
 * Registers benchmarks and times them: a `Benchmark` object adds its own address to one list as it
 * is constructed, and `bestOf` gives the smallest time of each side.
 */
#include "bench/benchmark.h"

#include <stdexcept>

namespace varenso::bench {

Benchmark::Benchmark(std::string_view name, double limit, std::function<Times()> run)
    : name{name}, limit{limit}, run{std::move(run)} {
    all().push_back(this);
}

std::vector<const Benchmark*>& Benchmark::all() {
    // Local to the function, so the list exists before the first constructor uses it, whichever
    // file's globals are initialised first.
    static std::vector<const Benchmark*> benchmarks;
    return benchmarks;
}

Seconds timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

Times bestOf(int rounds, const std::function<Seconds()>& measured, const std::function<Seconds()>& baseline) {
    Times best;
    for (int round = 0; round < rounds; ++round) {
        best.measured = std::min(best.measured, measured());
        best.baseline = std::min(best.baseline, baseline());
    }
    return best;
}

void require(bool holds, const char* what) {
    if (!holds)
        throw std::runtime_error{std::string{"expected "} + what};
}

} // namespace varenso::bench
