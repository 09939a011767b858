#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// A fuzz target feeds one reader of outside input with any bytes. It must come back without a crash, a leak
// or undefined behaviour, whatever the bytes are; a reader's refusal is an answer like any other. The fuzzers
// (scripts/fuzz) run one target each, and fuzz_tests replays the cases kept in tests/fuzz/cases.

namespace varenso::fuzz {

using TargetFunction = void (*)(QByteArrayView input);

struct Target {
    const char* name;
    TargetFunction run;
};

std::vector<Target>& targets();

struct Registration {
    Registration(const char* name, TargetFunction run) { targets().push_back({name, run}); }
};

/// The first byte, as a choice among `count`, and the bytes after it. No bytes choose 0.
int choose(QByteArrayView& input, int count);

/// Stops the run, as a crash would, when what a reader gave breaks a rule that any input must keep.
void expect(bool holds, const QString& rule);

} // namespace varenso::fuzz

#define VARENSO_FUZZ_TARGET(name)                                                           \
    static void fuzz_##name(QByteArrayView input);                                          \
    static const ::varenso::fuzz::Registration fuzzRegistration_##name{#name, fuzz_##name}; \
    static void fuzz_##name(QByteArrayView input)
