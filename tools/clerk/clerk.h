#pragma once

#include "print/document.h"
#include "ui/kit/window.h"

#include <QKeySequence>

class QTableView;

namespace varenso {

/// Works the program's windows as a person would, by prompt, button text and key, for tests and the tour.
///
/// Each step acts on the window in front and then waits until the program is idle. Texts match without their
/// "&" and ":". A step that a person could not take throws `std::runtime_error`, which says what is on
/// screen.
class Clerk {
public:
    explicit Clerk(Session& session);

    /// Starts a procedure as the menu would, with any further arguments after the activity.
    template <class Function, class... Arguments>
    Clerk& start(Function procedure, Arguments... arguments) {
        session_.start([=](Activity& activity) -> Task<> { co_await procedure(activity, arguments...); });
        return settle();
    }

    /// Goes to a control, on whatever tab, replaces its text and leaves it with Tab. A prompt that occurs
    /// more than once is numbered, "Bairro#2"; "Conta+1" is the control after it; a name, "?IMO:CEP", works
    /// too.
    Clerk& fill(const QString& prompt, const QString& text);
    /// Picks from a drop list or a group of options.
    Clerk& choose(const QString& prompt, const QString& option);
    Clerk& tick(const QString& text, bool ticked = true);
    Clerk& focus(const QString& prompt);
    /// Types wherever the focus is.
    Clerk& type(const QString& text);
    Clerk& key(const QKeySequence& key);
    /// Clicks a button by its text or its tip.
    Clerk& press(const QString& text);
    /// Clicks the small button beside an entry.
    Clerk& pressBeside(const QString& prompt);
    Clerk& press(Tool tool);
    Clerk& tab(const QString& title);
    /// Clicks the first line on the list's page that holds the text.
    Clerk& click(const QString& text, const QString& list = {});
    /// Drags the list's scroll thumb with the mouse to a position from 0 to its end, and lets it go there.
    Clerk& dragThumb(int position, const QString& list = {});
    /// Checks that a message holding this text is in front, and presses one of its buttons.
    Clerk& answer(const QString& text, const QString& button = "Ok");
    /// Types a path in the file or folder dialog in front, and takes it. "Cancela" is pressed like any
    /// button.
    Clerk& chooseFile(const QString& path);
    /// Answers the questions of the report that has just been started, up to its preview. The output is
    /// "Papel", "Text", "HTML" or "PDF".
    Clerk& openPreview(const QString& output = "Papel");
    /// The same, and then leaves the preview without printing. Gives the pages that it showed.
    Document previewReport();
    /// Chooses an item of the frame's menus by the texts on the way to it: `menu({"A-Dados",
    /// "0-Administradora"})`.
    Clerk& menu(const QStringList& path);
    /// Brings a window to the front, by its procedure.
    Clerk& switchTo(const QString& procedure);
    /// Presses the close box.
    Clerk& closeWindow();
    Clerk& settle();
    /// Does `act` once `when` holds, while a later step waits for the program to come to rest: how a test
    /// presses a button, or logs another operator in, while a run works.
    Clerk& meanwhile(std::function<bool()> when, std::function<void()> act);
    /// Clicks a button without waiting for the program, as an act of `meanwhile` does.
    void pressAtOnce(const QString& text) const;

    Window& window() const;
    /// Empty when no window is open.
    QString procedure() const;
    QString title() const;
    /// The text of the message in front; empty when there is none.
    QString message() const;
    /// What the picture beside that message stands for: "Informação", "Pergunta", "Atenção" or "Parar".
    QString messageIcon() const;
    /// What a control shows.
    QString text(const QString& prompt) const;
    /// The prompt of the control that has the focus.
    QString focused() const;
    bool isEnabled(const QString& button) const;
    /// The lines of a list, by its name or else the first, with "|" between cells.
    QStringList lines(const QString& list = {}) const;
    QString highlighted(const QString& list = {}) const;
    /// The last words of each process that has ended: "Processo Completado", or how far it got.
    const QStringList& processes() const { return *processes_; }

    /// What each report has composed, with the procedure that began its chain.
    using Reports = std::vector<std::pair<QString, Document>>;
    const Reports& reports() const { return *reports_; }

    /// Saves a picture of the window in front.
    void photograph(const QString& path) const;

private:
    Control& control(const QString& prompt) const;
    QAbstractButton& button(const QString& text) const;
    QTableView& list(const QString& name) const;
    [[noreturn]] void fail(const QString& what) const;

    struct Meanwhile {
        std::function<bool()> when;
        std::function<void()> act;
    };

    Session& session_;
    std::optional<Meanwhile> meanwhile_;
    std::shared_ptr<QStringList> processes_ = std::make_shared<QStringList>();
    std::shared_ptr<Reports> reports_ = std::make_shared<Reports>();
};

} // namespace varenso
