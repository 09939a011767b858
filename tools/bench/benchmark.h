#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

namespace varenso::bench {

using Seconds = std::chrono::duration<double>;

/// Both sides of a ratio. They are measured in one run, so the ratio says little about the machine.
struct Times {
    Seconds measured = Seconds::max();
    Seconds baseline = Seconds::max();
};

/// Defining one, in any file of this folder, adds it to `scripts/bench`:
/// `const Benchmark scan{"store_scan", 2, measureScan};`
struct Benchmark {
    Benchmark(std::string_view name, double limit, std::function<Times()> run);

    static std::vector<const Benchmark*>& all();

    std::string_view name;
    /// The most that measured / baseline may be.
    double limit;
    std::function<Times()> run;
};

Seconds timeOf(const std::function<void()>& work);

/// Runs the two sides in turn and keeps the best time of each, which a busy machine disturbs least. Each side
/// prepares what it needs and returns the `timeOf` the part that counts.
Times bestOf(int rounds, const std::function<Seconds()>& measured, const std::function<Seconds()>& baseline);

/// Throws unless the work that was timed had the right result.
void require(bool holds, const char* what);

} // namespace varenso::bench
