/*
 * Works the program's windows as a person would, by keys, clicks and buttons, and reads back what
 * they show. An action finds its target in the front window, typically by the text on it, acts,
 * and calls `settle`, which turns the event loop until the session is no longer busy, so the next
 * call sees the finished result. Hooks set in the constructor collect the reports and the last
 * words of progress windows. A target that cannot be found or is disabled goes to `fail`, which
 * throws with a description of the front window.
 */
#include "clerk/clerk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QWindow>

using namespace std::chrono_literals;

namespace varenso {
namespace {

QString bare(QString text) {
    // Makes texts comparable: `&Até:` and `Até` both come out as `Até`.
    return text.remove(u'&').remove(u':').simplified();
}

/// Where the keys go: to a pop-up when there is one.
QWidget* keyTarget() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::focusWidget();
}

/// Without a display a pop-up takes the activation from its window, which no desktop lets it do.
void recoverFromPopup(Window* front) {
    const QWindow* active = QGuiApplication::focusWindow();
    if (front && active && active->type() == Qt::Popup)
        front->framed().activateWindow();
}

QString lineOf(const QTableView& view, int row) {
    QStringList cells;
    for (int column = 0; column < view.model()->columnCount(); ++column)
        cells << view.model()->index(row, column).data().toString();
    // A search for `|M` therefore finds a cell that begins with M, unless it is the first.
    return cells.join(u'|');
}

} // namespace

Clerk::Clerk(Session& session) : session_{session} {
    session.linger = 0ms;
    // Captures the pointer and not the clerk; `previewReport` later takes the last entry added
    // here.
    session.hooks.composed = [reports = reports_](const QString& procedure, const Document& document) {
        reports->emplace_back(procedure, document);
    };
    session.hooks.closing.emplace_back([processes = processes_](Window& window) {
        // The last label of a progress window holds its outcome, read while the window still
        // exists.
        if (window.spec().kind == WindowKind::Progress)
            processes->append(window.widget().findChildren<QLabel*>().back()->text().trimmed());
    });
}

Clerk& Clerk::settle() {
    const QDeadlineTimer deadline{240s};
    // Rest means three rounds in a row without work; a busy session sets the count back to 0,
    // since an event just handled may start more.
    for (int quietRounds = 0; quietRounds < 3;) {
        if (meanwhile_ && meanwhile_->when()) {
            // Taken out and cleared before it runs, because the action may itself call `settle`,
            // which would otherwise start it again.
            const std::function<void()> act = std::move(meanwhile_->act);
            meanwhile_.reset();
            act();
        }
        recoverFromPopup(session_.activeWindow());
        QApplication::processEvents();
        // `processEvents` leaves deferred deletions alone, so widgets given to `deleteLater` would
        // otherwise linger.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quietRounds = session_.isBusy() ? 0 : quietRounds + 1;
        if (quietRounds == 0)
            QThread::usleep(300);
        if (deadline.hasExpired())
            fail("the program does not come to rest");
    }
    return *this;
}

Clerk& Clerk::meanwhile(std::function<bool()> when, std::function<void()> act) {
    // Holds one action: a second call before the first has run replaces it. It runs inside a later
    // `settle`.
    meanwhile_ = Meanwhile{std::move(when), std::move(act)};
    return *this;
}

void Clerk::pressAtOnce(const QString& text) const {
    QAbstractButton& target = button(text);
    if (!target.isEnabled())
        fail(text + " is disabled");
    // No `settle` here, unlike `press`, so the caller goes on while the program is still at work.
    target.click();
}

Clerk& Clerk::focus(const QString& prompt) {
    Control& target = control(prompt);
    if (!target.isEnabled())
        fail(prompt + " is disabled");
    target.focus();
    // Gaining the focus may open a window or move the focus on, which `fill` checks for.
    return settle();
}

Clerk& Clerk::fill(const QString& prompt, const QString& text) {
    const Window* before = &window();
    focus(prompt);
    if (&window() != before || window().focusedControl() != &control(prompt))
        fail("the focus does not stay on " + prompt);
    key(QKeySequence::SelectAll).key(Qt::Key_Backspace).type(text);
    // A pop-up left open would receive the Tab instead of the field.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // A completion that was offered is not wanted.
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()); edit && edit->hasSelectedText())
        key(Qt::Key_Delete);
    return key(Qt::Key_Tab);
}

Clerk& Clerk::choose(const QString& prompt, const QString& option) {
    focus(prompt);
    QWidget& widget = control(prompt).widget();
    if (auto* box = qobject_cast<QComboBox*>(&widget); box && box->findText(option) >= 0) {
        box->setCurrentIndex(box->findText(option));
        // `setCurrentIndex` does not emit `activated`, which Qt keeps for a user's choice.
        Q_EMIT box->activated(box->currentIndex());
        return settle();
    }
    for (QRadioButton* radio : widget.findChildren<QRadioButton*>()) {
        if (bare(radio->text()) == bare(option)) {
            radio->click();
            return settle();
        }
    }
    fail(prompt + " does not offer " + option);
}

Clerk& Clerk::tick(const QString& text, bool ticked) {
    focus(text);
    // Space toggles, so it is sent only when the box is in the other state.
    return static_cast<QCheckBox&>(control(text).widget()).isChecked() == ticked ? *this : key(Qt::Key_Space);
}

Clerk& Clerk::type(const QString& text) {
    for (const QChar c : text) {
        if (!keyTarget())
            fail("nothing has the focus");
        // Qt's letter keys are numbered by the capital, so `m` goes out as `Key_M` while the text
        // sent with it stays `m`.
        const auto code = c == u'\n'   ? Qt::Key_Return
                          : c == u'\t' ? Qt::Key_Tab
                                       : static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, keyTarget(), code, c == u'\n' ? QString{"\r"} : QString{c}, {});
        // A character can open a window or a pop-up; settling here lets the next one go to
        // whatever then has the focus.
        if (session_.isBusy() || QApplication::activePopupWidget())
            settle();
    }
    return settle();
}

Clerk& Clerk::key(const QKeySequence& key) {
    if (!keyTarget())
        fail("nothing has the focus");
    QTest::keyClick(keyTarget(), key[0].key(), key[0].keyboardModifiers());
    return settle();
}

Clerk& Clerk::press(const QString& text) {
    QAbstractButton& target = button(text);
    if (!target.isEnabled())
        fail(text + " is disabled");
    target.click();
    return settle();
}

Clerk& Clerk::menu(const QStringList& path) {
    // The menu belongs to the main window around the area, so a session without an area has none.
    auto* frame = session_.area ? qobject_cast<QMainWindow*>(session_.area->window()) : nullptr;
    if (!frame)
        fail("the frame is not open");
    QList<QAction*> items = frame->menuBar()->actions();
    QAction* chosen = nullptr;
    for (const QString& text : path) {
        const auto found = std::ranges::find_if(items, [&](const QAction* item) {
            return item->isVisible() && bare(item->text()) == bare(text);
        });
        if (found == items.end())
            fail("the menu offers no " + text);
        if (!(*found)->isEnabled())
            fail(text + " is disabled");
        chosen = *found;
        // A command leaves no items, so a path that goes on past it fails at the next text.
        items = chosen->menu() ? chosen->menu()->actions() : QList<QAction*>{};
    }
    if (!chosen || chosen->menu())
        fail(path.join(" > ") + " is a menu, not a command");
    chosen->trigger();
    return settle();
}

Clerk& Clerk::pressBeside(const QString& prompt) {
    focus(prompt);
    auto* side = control(prompt).widget().parentWidget()->findChild<QToolButton*>();
    if (!side)
        fail(prompt + " has no button");
    side->click();
    return settle();
}

Clerk& Clerk::press(Tool tool) {
    if (!window().offers(tool))
        fail("the tool-bar button is disabled");
    window().press(tool);
    return settle();
}

Clerk& Clerk::tab(const QString& title) {
    for (QTabBar* tabs : window().widget().findChildren<QTabBar*>()) {
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->isVisible() && bare(tabs->tabText(index)) == bare(title)) {
                // `setCurrentIndex` alone would not emit `tabBarClicked`, which a real click does.
                Q_EMIT tabs->tabBarClicked(index);
                tabs->setCurrentIndex(index);
                return settle();
            }
        }
    }
    fail("there is no tab " + title);
}

Clerk& Clerk::click(const QString& text, const QString& name) {
    QTableView& view = list(name);
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        if (lineOf(view, row).contains(text)) {
            view.setFocus();
            // Four pixels inside the row's top left corner, measured in the viewport.
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {4, view.rowViewportPosition(row) + 4});
            return settle();
        }
    }
    fail("no line holds " + text);
}

Clerk& Clerk::dragThumb(int position, const QString& name) {
    QTableView& view = list(name);
    QScrollBar* bar = nullptr;
    // The bar sought is a sibling of the table, not the table's own, which lies deeper.
    for (QScrollBar* own : view.parentWidget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (own->isVisible() && own->orientation() == Qt::Vertical)
            bar = own;
    if (!bar || !bar->isEnabled())
        fail("the list has no thumb to drag");

    // Filled by hand because `initStyleOption` is protected in `QScrollBar`; the style needs these
    // values to say where the thumb is.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect handle =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect groove =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    // Places the thumb's centre. With a groove of 200 pixels, a thumb of 40 and a range of 0 to
    // 100, position 50 is 80 of the 160 free pixels, so the centre goes to 20 + 80 = 100 below the
    // groove's top.
    const QPoint to{handle.center().x(),
                    groove.top() + handle.height() / 2 +
                        QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), position,
                                                        groove.height() - handle.height())};

    const auto send = [bar](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event{type, at, bar->mapToGlobal(at), Qt::LeftButton, held, {}};
        QApplication::sendEvent(bar, &event);
    };
    send(QEvent::MouseButtonPress, handle.center(), Qt::LeftButton);
    for (int step = 1; step <= 4; ++step) {
        // Moves in quarters, ending at `to`, and settles between them, so the list can follow the
        // thumb while it is held.
        send(QEvent::MouseMove, handle.center() + (to - handle.center()) * step / 4, Qt::LeftButton);
        settle();
    }
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    return settle();
}

Clerk& Clerk::answer(const QString& text, const QString& button) {
    // The empty test matters when `text` is empty, since an empty text is contained in anything.
    if (message().isEmpty() || !message().contains(text))
        fail("expected a message with: " + text);
    return press(button);
}

Clerk& Clerk::chooseFile(const QString& path) {
    auto* name = window().widget().findChild<QLineEdit*>("fileNameEdit");
    if (!name)
        fail("expected a file dialog");
    name->setText(path);
    static_cast<PushButton&>(control("?Choose")).press();
    return settle();
}

Clerk& Clerk::openPreview(const QString& output) {
    // The question and the chooser are optional steps: each is answered only if it is in front,
    // but the preview must be there at the end.
    if (message().contains("PREVISÃO"))
        press("Sim");
    if (procedure() == "OutputChooser")
        choose("Saída", output).press("OK");
    if (procedure() != "ReportPreview")
        fail("expected the preview");
    return *this;
}

Document Clerk::previewReport() {
    openPreview();
    const Document shown = reports().at(reports().size() - 1).second;
    press("Sai sem imprimir");
    return shown;
}

Clerk& Clerk::switchTo(const QString& procedure) {
    for (Window* open : session_.windows()) {
        if (open->procedure() == procedure) {
            open->activate();
            return settle();
        }
    }
    fail(procedure + " is not open");
}

Clerk& Clerk::closeWindow() {
    window().framed().close();
    return settle();
}

// Fails when no window is open. `procedure` and `message` test for that first and give an empty
// text, so they can be polled.
Window& Clerk::window() const {
    if (!session_.activeWindow())
        fail("no window is open");
    return *session_.activeWindow();
}

QString Clerk::procedure() const {
    return session_.activeWindow() ? window().procedure() : QString{};
}

QString Clerk::title() const {
    return window().title();
}

QString Clerk::message() const {
    const QLabel* label = session_.activeWindow() ? window().widget().findChild<QLabel*>("message") : nullptr;
    return label ? label->text() : QString{};
}

QString Clerk::messageIcon() const {
    if (message().isEmpty())
        return {};
    for (const QLabel* label : window().widget().findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            return label->accessibleName();
    return {};
}

QString Clerk::text(const QString& prompt) const {
    QWidget& widget = control(prompt).widget();
    if (const auto* box = qobject_cast<QComboBox*>(&widget))
        return box->currentText();
    if (const auto* memo = qobject_cast<QPlainTextEdit*>(&widget))
        return memo->toPlainText();
    if (const auto* box = qobject_cast<QCheckBox*>(&widget))
        return box->isChecked() ? "x" : "";
    for (const QRadioButton* radio : widget.findChildren<QRadioButton*>())
        if (radio->isChecked())
            return radio->text();
    // For other widgets, and for a radio group with nothing chosen; a widget without a `text`
    // property gives an empty string.
    return widget.property("text").toString();
}

QString Clerk::focused() const {
    return window().focusedControl() ? window().focusedControl()->prompt() : QString{};
}

bool Clerk::isEnabled(const QString& text) const {
    return button(text).isEnabled();
}

QStringList Clerk::lines(const QString& name) const {
    const QTableView& view = list(name);
    QStringList all;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        all << lineOf(view, row);
    return all;
}

QString Clerk::highlighted(const QString& name) const {
    const QModelIndexList rows = list(name).selectionModel()->selectedRows();
    return rows.isEmpty() ? QString{} : lineOf(list(name), rows.front().row());
}

void Clerk::photograph(const QString& path) const {
    if (!window().framed().grab().save(path))
        fail("cannot write " + path);
}

Control& Clerk::control(const QString& prompt) const {
    // Splits a prompt into text, occurrence and offset: `Até#2` is the second control called
    // `Até`, and `Período inicial a gerar+1` the one right after the control of that name.
    static const QRegularExpression form{R"(^(.*?)(?:#(\d+))?(?:\+(\d+))?$)"};
    const QRegularExpressionMatch parts = form.match(prompt);
    int occurrence = std::max(parts.captured(2).toInt(), 1);
    const auto& controls = window().controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const bool matches = bare(controls[i]->prompt()) == bare(parts.captured(1)) ||
                             controls[i]->name().compare(parts.captured(1), Qt::CaseInsensitive) == 0;
        // The count goes down on matches only. An offset past the last control makes `at` throw.
        if (matches && --occurrence == 0)
            return *controls.at(i + parts.captured(3).toUInt());
    }
    fail("there is no control " + prompt);
}

QAbstractButton& Clerk::button(const QString& text) const {
    for (QAbstractButton* candidate : window().widget().findChildren<QAbstractButton*>()) {
        // A tool tip counts up to ` [`, so `Sair [Esc]` matches `Sair`.
        const bool matches = bare(candidate->text()).compare(bare(text), Qt::CaseInsensitive) == 0 ||
                             candidate->toolTip().section(" [", 0, 0) == text;
        if (matches && candidate->isVisible())
            return *candidate;
    }
    fail("there is no button " + text);
}

QTableView& Clerk::list(const QString& name) const {
    // Without a name, the whole window is searched; otherwise `List:4` and `?List:4` name the same
    // control.
    QWidget& scope =
        name.isEmpty() ? window().widget() : control(name.startsWith(u'?') ? name : u'?' + name).widget();
    for (QTableView* view : scope.findChildren<QTableView*>())
        if (view->isVisible())
            return *view;
    fail("there is no list " + name);
}

void Clerk::fail(const QString& what) const {
    // `title` fails without a window, so it is asked only when there is one; otherwise `fail`
    // would call itself without end.
    const QString front =
        session_.activeWindow() ? procedure() + " \"" + title() + "\" " + message() : "nothing";
    throw std::runtime_error{(what + " (in front: " + front + ")").toStdString()};
}

} // namespace varenso
