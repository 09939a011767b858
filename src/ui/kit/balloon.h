#pragma once

#include "ui/kit/session.h"

#include <QColor>

class QTextDocument;

namespace varenso {

struct Balloon {
    QString procedure;
    QString title;
    QColor paper;
    /// It opens below this widget.
    QWidget* anchor = nullptr;
    /// In characters. A shorter text makes it narrower, down to the first; a longer one wraps.
    int leastWidth = 0;
    int mostWidth = 0;
    /// A longer text scrolls.
    int mostLines = 0;
};

/// Shows a text in a small window of its size, until it is clicked or closed.
Task<> showBalloon(Activity& activity, Balloon balloon, std::function<void(QTextDocument&)> write);

} // namespace varenso
