#pragma once

#include <QLabel>

#include <chrono>

namespace varenso {

/// A line of text that grows from the left, scrolls away and starts again.
class Ticker : public QLabel {
public:
    Ticker(QString line, std::chrono::milliseconds pace);

    void advance(int steps = 1);
    /// The whole of it.
    const QString& line() const { return line_; }

private:
    QString line_;
    int step_ = 0;
};

} // namespace varenso
