/*
 * Serves the real time, or a fixed one that all threads share through an atomic.
 */
#include "base/clock.h"

#include <atomic>

namespace varenso {
namespace {

/// Milliseconds since the epoch; 0 while the clock runs.
std::atomic<qint64> fixedTime = 0;

} // namespace

QDateTime now() {
    const qint64 fixed = fixedTime;
    return fixed ? QDateTime::fromMSecsSinceEpoch(fixed) : QDateTime::currentDateTime();
}

Date today() {
    return Date{now().date()};
}

int timeOfDay() {
    return now().time().msecsSinceStartOfDay() / 10;
}

// The previous value is kept, so an inner clock gives way to the outer one when it ends.
FixedClock::FixedClock(Date date, QTime time)
    : before_{fixedTime.exchange(QDateTime{date.toQDate(), time}.toMSecsSinceEpoch())} {}

FixedClock::~FixedClock() {
    fixedTime = before_;
}

} // namespace varenso
