/*
 * Runs a handler when a control gets the focus by Tab, Backtab or mouse, through an event filter
 * on its widget. resetOnFocus uses this to put a fixed value back into an entry.
 */
#include "listings/windows/on_focus.h"

namespace varenso {
namespace {

class FocusWatcher : public QObject {
public:
    FocusWatcher(QObject& owner, std::function<void()> handler)
        : QObject{&owner}, handler_{std::move(handler)} {}

private:
    bool eventFilter(QObject*, QEvent* event) override {
        constexpr std::array byHand{Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::MouseFocusReason};
        if (event->type() == QEvent::FocusIn &&
            std::ranges::count(byHand, static_cast<QFocusEvent*>(event)->reason()))
            handler_();
        // The event goes on to the widget, which still has to take the focus.
        return false;
    }

    std::function<void()> handler_;
};

} // namespace

void onFocus(Control& control, std::function<void()> handler) {
    // The window's context is the watcher's parent and deletes it.
    control.widget().installEventFilter(new FocusWatcher{control.window().context(), std::move(handler)});
}

void resetOnFocus(Entry& entry, int value) {
    onFocus(entry, [&entry, value] {
        entry.setValue(value);
        // At once, before the first key arrives.
        entry.edit().setText(entry.picture().show(value));
        // With everything selected, the first key typed replaces the value.
        entry.edit().selectAll();
        entry.window().post([] {});
    });
}

} // namespace varenso
