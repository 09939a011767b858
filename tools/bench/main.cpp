/*
 * Runs the registered benchmarks, or those named as arguments, and prints the ratio of each beside
 * its limit. The exit code is 0 when the ratios are within their limits, 1 when one is above, and
 * 2 when an exception ends the run.
 */
#include "base/clock.h"
#include "base/folders.h"
#include "bench/benchmark.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

using namespace varenso;
using namespace varenso::bench;

namespace {

/// Those named, or all of them.
std::vector<const Benchmark*> chosen(const QStringList& names) {
    std::vector<const Benchmark*> all = Benchmark::all();
    // Registration order across files depends on static initialisation, which the language leaves
    // open, so sorting by name fixes the order.
    std::ranges::sort(all, {}, &Benchmark::name);
    if (names.isEmpty())
        return all;
    std::vector<const Benchmark*> some;
    for (const QString& name : names) {
        const auto found = std::ranges::find(all, name.toStdString(), &Benchmark::name);
        // Thrown before the first benchmark runs, as `main` makes the selection first.
        if (found == all.end())
            throw std::runtime_error{"no benchmark is called " + name.toStdString()};
        some.push_back(*found);
    }
    return some;
}

/// The platform without a display apologises for each window that it cannot raise.
void dropApologies(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kilobytes.
    return usage.ru_maxrss / 1024;
}

bool runAll(const std::vector<const Benchmark*>& benchmarks) {
    bool withinLimits = true;
    QString absolute;
    for (const Benchmark* benchmark : benchmarks) {
        const std::string name{benchmark->name};
        const Times times = benchmark->run();
        const double ratio = times.measured / times.baseline;
        // A ratio above the limit is recorded but does not stop the benchmarks that follow.
        withinLimits = withinLimits && ratio <= benchmark->limit;
        std::printf("%s %.2f %g\n", name.c_str(), ratio, benchmark->limit);
        std::fflush(stdout);
        absolute += QString::asprintf("%s: %.1f ms against %.1f ms\n", name.c_str(),
                                      1000 * times.measured.count(), 1000 * times.baseline.count());
    }
    std::printf("\n%speak memory: %ld MB\n", qPrintable(absolute), peakMegabytes());
    return withinLimits;
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(dropApologies);
    const QApplication application{argc, argv};
    const QTemporaryDir userFolder;
    setFolders(programFolder(), userFolder.path());
    // Holds the date still, so months derived from `today()` come out the same in each run.
    const FixedClock clock{Date{26, 12, 2026}};
    try {
        return runAll(chosen(QApplication::arguments().mid(1))) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
