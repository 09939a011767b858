/*
 * Shows a text in a small read-only window that is sized to fit it. showBalloon lets the caller
 * write into the text widget's document, has the widget measure that document and fix its own
 * size, and then waits while the window runs. The order counts: the font is set before the text,
 * the text before the measuring, and the click handler before Enter is given a copy of it.
 */
#include "ui/kit/balloon.h"

#include "ui/kit/window.h"

#include <QScrollBar>
#include <QTextEdit>
#include <QtMath>

namespace varenso {
namespace {

class BalloonText : public QTextEdit {
public:
    explicit BalloonText(const QColor& paper) {
        setReadOnly(true);
        setTextInteractionFlags(Qt::NoTextInteraction);
        setContextMenuPolicy(Qt::PreventContextMenu);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QPalette colours;
        colours.setColor(QPalette::Base, paper);
        colours.setColor(QPalette::Text, Qt::black);
        setPalette(colours);
    }

    // Measures a clone, so the widget's own layout is left alone. Without a set width the clone
    // gives the width of its longest line, which is then clamped: with an "n" of 7 pixels and
    // limits of 10 and 40, an ideal width of 120.3 gives 123, and one of 400 gives 280 and wraps.
    // leastWidth must not exceed mostWidth, or std::clamp is undefined.
    void fit(const Balloon& balloon) {
        const int character = fontMetrics().horizontalAdvance(u'n');
        const std::unique_ptr<QTextDocument> measured{document()->clone()};
        measured->setTextWidth(-1);
        const int width = std::clamp(qCeil(measured->idealWidth()) + 2, balloon.leastWidth * character,
                                     balloon.mostWidth * character);
        measured->setTextWidth(width);
        const int height = qCeil(measured->size().height());
        const int tallest = balloon.mostLines * fontMetrics().lineSpacing();
        const bool scrolls = height > tallest;
        setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // The scroll bar's width comes on top, so the text still wraps where it was measured to.
        setFixedSize(width + (scrolls ? verticalScrollBar()->sizeHint().width() : 0),
                     std::min(height, tallest));
    }

    std::function<void()> onClick;

private:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            onClick();
    }
};

void scrollByKeys(Window& window, QScrollBar& bar) {
    const std::pair<QKeyCombination, QScrollBar::SliderAction> keys[] = {
        {Qt::Key_Up, QScrollBar::SliderSingleStepSub},
        {Qt::Key_Down, QScrollBar::SliderSingleStepAdd},
        {Qt::Key_PageUp, QScrollBar::SliderPageStepSub},
        {Qt::Key_PageDown, QScrollBar::SliderPageStepAdd},
        {Qt::CTRL | Qt::Key_Home, QScrollBar::SliderToMinimum},
        {Qt::CTRL | Qt::Key_End, QScrollBar::SliderToMaximum},
    };
    // The action is copied because the table ends with this function; the bar is only referred to
    // and has to outlive the key handlers.
    for (const auto& [key, action] : keys)
        window.onKey(key, [&bar, action] { bar.triggerAction(action); });
}

} // namespace

Task<> showBalloon(Activity& activity, Balloon balloon, std::function<void(QTextDocument&)> write) {
    Window window{activity,
                  {.procedure = balloon.procedure,
                   .title = balloon.title,
                   .isProcedure = false,
                   .anchor = balloon.anchor,
                   .offersHelp = false}};
    window.setBackground(balloon.paper);
    window.widget().layout()->setContentsMargins(6, 6, 6, 6);
    window.widget().layout()->setSpacing(0);
    BalloonText& text = window.add(new BalloonText{balloon.paper});
    text.document()->setDefaultFont(text.font());
    write(*text.document());
    text.fit(balloon);
    text.moveCursor(QTextCursor::Start);
    text.onClick = [&window] { window.requestClose(); };
    window.onKey(Qt::Key_Return, text.onClick);
    scrollByKeys(window, *text.verticalScrollBar());
    co_await window.run();
}

} // namespace varenso
