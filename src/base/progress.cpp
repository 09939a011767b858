#include "base/progress.h"

#include <algorithm>

namespace varenso {

void Progress::start(std::int64_t total) {
    done_ = 0;
    total_ = total;
    selected_ += total;
    ++passes_;
}

void Progress::step(std::int64_t rows) {
    done_ += rows;
    if ((stepsLeft_ -= rows) <= 0)
        cancel();
    if (isCancelled())
        throw Cancelled{};
}

void Progress::setText(QString text) {
    const std::lock_guard lock{textMutex_};
    text_ = std::move(text);
}

void Progress::setSummary(QString summary) {
    const std::lock_guard lock{textMutex_};
    summary_ = std::move(summary);
}

int Progress::percent() const {
    const std::int64_t total = total_;
    return total > 0 ? static_cast<int>(std::min<std::int64_t>(done_ * 100 / total, 100)) : 0;
}

QString Progress::text() const {
    const std::lock_guard lock{textMutex_};
    return text_;
}

QString Progress::summary() const {
    const std::lock_guard lock{textMutex_};
    return summary_;
}

} // namespace varenso
