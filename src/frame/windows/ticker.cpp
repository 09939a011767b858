#include "frame/windows/ticker.h"

#include <QTimer>

namespace varenso {
namespace {

/// In characters.
constexpr int visibleWidth = 34;

} // namespace

Ticker::Ticker(QString line, std::chrono::milliseconds pace) : line_{std::move(line)} {
    setTextFormat(Qt::PlainText);
    setAccessibleName(line_);
    // With letters of one width the text glides, where it would otherwise jerk.
    setFont(QFont{"Liberation Mono"});
    setFrameShape(QFrame::StyledPanel);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setMargin(5);
    setMinimumWidth((visibleWidth + 3) * fontMetrics().horizontalAdvance(u'0'));

    auto* timer = new QTimer{this};
    timer->callOnTimeout([this] { advance(); });
    timer->start(pace);
    advance(0);
}

void Ticker::advance(int steps) {
    step_ = (step_ + steps) % static_cast<int>(line_.size() + visibleWidth - 1);
    const int shown = std::min(step_ + 1, visibleWidth);
    setText(line_.mid(step_ + 1 - shown, shown));
}

} // namespace varenso
