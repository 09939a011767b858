/*
 * Gives windows their help and shows the guide, with a topic list, a search field and a reading
 * page. `attachHelp` hooks into each window as it opens, so that F1 and the help tool lead to
 * `askForGuide`, which turns the running procedure into a `GuideCall`. `showGuide` hands that call
 * to a guide already open, or opens one. Inside the guide the current row of the list decides what
 * the page shows, so links, searches and calls all work by moving that row.
 */
#include "frame/help/help.h"

#include "base/text.h"
#include "frame/help/guide.h"
#include "ui/help/help_tips.h"
#include "ui/help/quick_help.h"
#include "ui/kit/single_window.h"
#include "ui/kit/window.h"

#include <QListWidget>
#include <QTextBrowser>

namespace varenso {
namespace {

// The window is registered under this name and `showGuide` looks for it by the same one, so a
// second call finds the open guide.
const QString procedureName = "Ajuda";

struct GuideCall {
    /// A topic's name, or a command that one tells of. Anything else is the first topic.
    QString subject;
    bool searches = false;
};

// A row number of the list is also the index in `topics_`. Searching therefore hides rows and
// never removes or sorts them.
class GuideWindow : public Window {
public:
    explicit GuideWindow(Activity& activity)
        : Window{activity,
                 {.procedure = procedureName,
                  .title = "Ajuda do Varenso",
                  .resizable = true,
                  .isProcedure = false,
                  .offersHelp = false}} {
        auto [index, reading] = columns(0, 1);
        addIndex(index);
        addPage(reading);
        closeCommand(faces::close);
    }

    void answer(const GuideCall& call) {
        // Clearing first brings back the rows that a search had hidden, so the topic chosen below
        // is visible.
        search_->clear();
        const auto about = std::ranges::find_if(topics_, [&](const Topic& topic) {
            return topic.name == call.subject || topic.commands.contains(call.subject);
        });
        titles_->setCurrentRow(about == topics_.end() ? 0 : static_cast<int>(about - topics_.begin()));
        call.searches ? search_->setFocus() : titles_->setFocus();
    }

private:
    void addIndex(Panel& panel) {
        search_ = &panel.add(new QLineEdit);
        search_->setPlaceholderText("Pesquisar na ajuda");
        search_->setClearButtonEnabled(true);
        titles_ = &panel.add(new QListWidget, 1);
        titles_->setSpacing(2);
        for (const Topic& topic : topics_)
            titles_->addItem(topic.title);
        titles_->setFixedWidth(titles_->sizeHintForColumn(0) + 36);
        search_->setFixedWidth(titles_->width());
        QObject::connect(search_, &QLineEdit::textChanged, &context(), [this] { narrow(); });
        QObject::connect(titles_, &QListWidget::currentRowChanged, &context(), [this] { showTopic(); });
    }

    void addPage(Panel& panel) {
        page_ = &panel.add(new QTextBrowser, 1);
        // The browser still reports a click but does not follow it: a link to "#ajuda" becomes the
        // subject "ajuda" for `answer`.
        page_->setOpenLinks(false);
        page_->setMinimumSize(640, 470);
        page_->document()->setDocumentMargin(16);
        // The style sheet only reaches HTML set after it, so it comes before any topic is shown.
        page_->document()->setDefaultStyleSheet(
            QString{"h1, h2 { color: %1 } .menu { color: %2; font-style: italic }"
                    "p, li { line-height: 120% } li { margin-bottom: 6px }"
                    "td { padding: 3px 12px 3px 0 }"}
                .arg(page_->palette().color(QPalette::Link).name(),
                     page_->palette().color(QPalette::PlaceholderText).name()));
        QObject::connect(page_, &QTextBrowser::anchorClicked, &context(),
                         [this](const QUrl& link) { post([this, link] { answer({link.fragment()}); }); });
    }

    /// Leaves the topics that hold every word typed, whatever the case and the accents.
    void narrow() {
        // With nothing typed there are no words to miss, so every topic stays and the first row
        // becomes current.
        const QStringList words = searchable(search_->text()).split(u' ', Qt::SkipEmptyParts);
        int first = -1;
        // Counts down so that `first` ends as the topmost match: with rows 1 and 3 matching it is
        // 3, then 1. Without a match it stays -1, which clears the current row and makes
        // `showTopic` say so.
        for (int row = titles_->count() - 1; row >= 0; --row) {
            // Searched as plain text, so that the names of tags and attributes do not count as
            // matches.
            QTextDocument topic;
            topic.setHtml(topics_[row].html);
            const QString text = searchable(topic.toPlainText());
            const bool holds =
                std::ranges::all_of(words, [&](const QString& word) { return text.contains(word); });
            titles_->setRowHidden(row, !holds);
            first = holds ? row : first;
        }
        titles_->setCurrentRow(first);
    }

    void showTopic() {
        const int row = titles_->currentRow();
        page_->setHtml(row < 0 ? "<p>Nenhum assunto contém essas palavras.</p>" : topics_[row].html);
    }

    static QString searchable(const QString& text) { return toAscii(text).toLower(); }

    const std::vector<Topic> topics_ = readGuide();
    QLineEdit* search_ = nullptr;
    QListWidget* titles_ = nullptr;
    QTextBrowser* page_ = nullptr;
};

// The call is taken by value, because the coroutine must still hold it when `onOpen` fires.
Task<> openGuide(Activity& activity, GuideCall call) {
    GuideWindow guide{activity};
    guide.onOpen([&] { guide.answer(call); });
    co_await guide.run();
}

/// There is one guide in the frame.
Task<> showGuide(Activity& activity, GuideCall call) {
    if (auto* open = dynamic_cast<GuideWindow*>(bringForward(activity.session(), procedureName)))
        open->answer(call);
    else
        co_await openGuide(activity, call);
}

/// The procedure that the menu started, and that led to this window.
QString commandBehind(const Window& window) {
    // Takes the first window in the session's list that shares the activity. `window` itself has
    // to be listed, so that there is one to find.
    const std::vector<Window*> all = window.activity().session().windows();
    return (*std::ranges::find(all, &window.activity(), [](const Window* open) { return &open->activity(); }))
        ->procedure();
}

void askForGuide(Window& window) {
    // In the guide itself, F1 goes back to its contents.
    if (auto* guide = dynamic_cast<GuideWindow*>(&window))
        return guide->answer({});
    const GuideCall call{commandBehind(window)};
    // In the frame the guide is read beside the work. A window that stands alone has to wait for it.
    if (window.framed().isWindow())
        window.post([&window, call] { return openGuide(window.activity(), call); });
    else
        window.activity().session().start([call](Activity& activity) { return showGuide(activity, call); });
}

/// At the login and on a locked screen nobody is known, so the agency's notes are neither shown nor edited.
Task<> quickHelpInFrame(Window& window, QWidget& widget, bool edit) {
    if (!window.framed().isWindow())
        co_await ShowPopupHelp(window, widget, edit);
}

} // namespace

void attachHelp(Session& session) {
    // The exchange both installs the tip and tells whether one was there. A second call on the
    // same session stops here, and windows do not get the hooks twice.
    if (std::exchange(session.hooks.helpTip, showHelpTip))
        return;
    session.hooks.quickHelp = quickHelpInFrame;
    session.hooks.opening.emplace_back([](Window& window) {
        offerTipsOnRightClick(window);
        const auto guide = [&window] { askForGuide(window); };
        window.setHelpKey(guide);
        if (window.offers(Tool::Help))
            window.onTool(Tool::Help, guide);
    });
}

Task<> HelpIndex(Activity& activity) {
    return showGuide(activity, {});
}

Task<> HelpSearch(Activity& activity) {
    return showGuide(activity, {.searches = true});
}

Task<> HelpOnHelp(Activity& activity) {
    return showGuide(activity, {"ajuda"});
}

} // namespace varenso
