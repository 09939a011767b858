#pragma once

#include "base/date.h"

#include <QDateTime>

namespace varenso {

/// The program asks the date and time here and nowhere else, so that tests can set them.
QDateTime now();
Date today();
/// Hundredths of a second since midnight.
int timeOfDay();

/// Stops the clock, for every thread, while it lives.
class FixedClock {
public:
    explicit FixedClock(Date date, QTime time = {10, 30});
    ~FixedClock();
    Q_DISABLE_COPY_MOVE(FixedClock)

private:
    qint64 before_;
};

} // namespace varenso
