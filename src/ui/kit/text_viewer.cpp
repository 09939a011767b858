/*
 * Shows lines of text in a list that can be searched and printed, and lays such lines out as
 * pages. The window's opening action takes the lines from the spec or reads them from a file under
 * a progress window, then hands them to the list's model, from which searching and printing both
 * take them. The last search stays with the window, so that a repeated search goes on from the
 * line selected now.
 */
#include "ui/kit/text_viewer.h"

#include "base/folders.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/warnings.h"
#include "print/report.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"
#include "ui/report/report_output.h"

#include <QListView>
#include <QStringListModel>
#include <QStyledItemDelegate>

namespace varenso {
namespace {

// Counted after decoding and after control characters are taken out. What lies beyond is dropped
// for good, so it can be neither found nor printed.
constexpr int longestLine = 255;

struct Search {
    /// Only the text's first occurrence in a line counts.
    bool matches(const QString& line) const {
        // As a whole word, "casa" is found in "a casa" but not in "casas", where an "s" follows,
        // nor in "casa,", since only a blank or an end of the line is a gap.
        const qsizetype start = line.indexOf(text, 0, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
        const auto isGap = [&](qsizetype at) { return at < 0 || at >= line.size() || line[at] == u' '; };
        return start >= 0 && (!wholeWord || (isGap(start - 1) && isGap(start + text.size())));
    }

    QString text;
    bool wholeWord = false;
    bool matchCase = false;
    // Holds the value of the option chosen, not its caption. Any value but "Down" searches
    // upwards.
    QString direction = "Down";
};

// The text starts empty each time, while the other choices stay as the last search left them,
// because the caller passes the same object again.
Task<bool> askWhatToFind(Activity& activity, Search& search) {
    search.text.clear();
    Window window{activity,
                  {.procedure = "LocalizandoTexto",
                   .title = "Localizando Texto...",
                   .followsEnterAsTab = false,
                   .isProcedure = false}};
    window.entry("Texto:", search.text, "@s20");
    window.check("&Compara Palavra Inteira", search.wholeWord);
    window.check("Co&mpara Maiúscula/Min", search.matchCase);
    window.options("Direção", search.direction, {{"Pra Cima", "Up"}, {"Pra Baixo", "Down"}});

    bool confirmed = false;
    window.setDefault(window.command({"Localiza", "edit-find"}, [&] {
        confirmed = true;
        window.finish();
    }));
    window.closeCommand({"Cancela", "dialog-cancel"});
    co_await window.run();
    co_return confirmed;
}

/// Adds to `lines` as it goes, so that a cancelled reading keeps what it had.
void readInto(QStringList& lines, const QString& name, Progress& progress) {
    QFile file{programFile(name)};
    try {
        openToRead(file);
    } catch (const Error& error) {
        throw error.as(26, name);
    }
    // An empty file counts as a failure with a message of its own, so the list is never filled
    // from one.
    if (file.size() == 0)
        throw Error{Fault::None, "Arquivo vazio"}.as(28, name);
    progress.start(file.size());
    while (!file.atEnd()) {
        const QByteArray bytes = file.readLine();
        // Before the end of the file even a blank line has its line break, so no bytes at all mean
        // that reading failed. Without the throw the loop would never end.
        if (bytes.isEmpty())
            throw Error{file.exists() ? Fault::AccessDenied : Fault::FileNotFound, file.errorString()}.as(
                26, name);
        lines << clipped(withoutControls(decodeText(bytes))).left(longestLine);
        // Counts the bytes as read, not the characters kept, so that the steps add up to the size
        // given at the start.
        progress.step(bytes.size());
    }
}

/// A list of uniform lines measures one line alone, its last. This one is as wide as the widest, so that the
/// list scrolls to the end of any line.
class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void measure(const QStringList& lines, const QFontMetrics& metrics) {
        width_ = 0;
        for (const QString& line : lines)
            width_ = std::max(width_, metrics.horizontalAdvance(line));
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {std::max(size.width(), width_ + 2 * option.fontMetrics.averageCharWidth()), size.height()};
    }

private:
    int width_ = 0;
};

// Overrules the caller on both points. The kind also makes the window resizable, whatever the spec
// says.
WindowSpec asViewer(WindowSpec spec) {
    spec.kind = WindowKind::Viewer;
    spec.followsEnterAsTab = false;
    return spec;
}

class TextViewer : public Window {
public:
    TextViewer(Activity& activity, const TextViewerSpec& spec)
        : Window{activity, asViewer(spec.window)},
          list_{add(new QListView, 1)},
          lines_{*new QStringListModel{&list_}},
          widths_{*new LineDelegate{&list_}} {
        list_.setModel(&lines_);
        list_.setItemDelegate(&widths_);
        list_.setObjectName("AsciiBox");
        list_.setEditTriggers(QListView::NoEditTriggers);
        list_.setUniformItemSizes(true);
        list_.setTextElideMode(Qt::ElideNone);
        list_.setFont(QFont{"Liberation Mono"});
        const QFontMetrics metrics = list_.fontMetrics();
        // Measured after the fixed-width font is set: the default 71 columns ask for the width of
        // 73 digits, and for 16 lines.
        list_.setMinimumSize((spec.columns + 2) * metrics.horizontalAdvance(u'0'), 16 * metrics.height());
        if (!spec.note.isEmpty())
            note(spec.note.trimmed());

        // Asked later rather than worked out here, because the lines arrive only when the opening
        // action runs.
        const Predicate hasLines = [this] { return lines_.rowCount() > 0; };
        command({"&Imprime", "document-print"}, [this] { return print(); }).enabledWhen(hasLines);
        command({spec.findCaption, "edit-find"}, [this] { return find(); }).enabledWhen(hasLines);
        command({spec.nextCaption, "go-next"}, [this] { return findNext(); }).enabledWhen([this] {
            return hasSearched_;
        });
        alignCommandsRight();
        closeCommand(faces::close);
        // The reference holds because viewTextFile keeps its spec for as long as the viewer runs.
        onOpen([this, &spec] { return load(spec); });
    }

private:
    Task<> load(const TextViewerSpec& spec) {
        const ProcessSpec reading{
            .text = spec.loadingText,
            .title = "Lendo Arquivo",
            .quiet = true,
            .confirmCancel = [&]() -> Task<bool> {
                Message stop = ShowFileError(27, spec.fileName);
                stop.leadsToWrite = false;
                co_return co_await MessageWindow(activity(), stop) == Button::Ok;
            },
            .showsBytes = spec.showsBytes,
        };
        QStringList lines = spec.lines;
        const Job read = [&](Store&, Progress& progress) { readInto(lines, spec.fileName, progress); };
        // Given lines need no process. A cancelled reading still shows the lines it got to, while
        // a failed one leaves the list empty.
        if (spec.fileName.isEmpty() || co_await runProcess(activity(), reading, read) != Outcome::Failed) {
            // The width must be known before the model changes, since the list then asks the
            // delegate for sizes.
            widths_.measure(lines, list_.fontMetrics());
            lines_.setStringList(lines);
        }
        list_.setEnabled(lines_.rowCount() > 0);
        list_.setCurrentIndex(lines_.index(0));
        list_.setFocus();
    }

    Task<bool> print() {
        return printPages(activity(), pagesOfLines(lines_.stringList(), title()),
                          activity().session().remembered<PrinterSetup>());
    }

    Task<> find() {
        // Cancelling the question also forgets that there was a search, which turns the command
        // for the next match off again.
        hasSearched_ = co_await askWhatToFind(activity(), search_);
        if (hasSearched_)
            co_await findNext();
    }

    // Needs at least one line, for it divides by their count. That holds because a search must be
    // confirmed first, and the command for it is enabled only with lines.
    Task<> findNext() {
        const QStringList lines = lines_.stringList();
        const int count = lines_.rowCount();
        const int step = search_.direction == "Down" ? 1 : -1;
        int line = list_.currentIndex().row();
        do {
            line += step;
            const bool pastAnEnd = line < 0 || line >= count;
            // Asked at every pass over an end, so a search for a text that is nowhere stops when
            // the user declines.
            if (pastAnEnd && co_await warn(activity(), 29, search_.direction) != Button::Yes)
                co_return;
            // With 10 lines, going down from row 9 gives 10, which becomes 0; going up from row 0
            // gives -1, which becomes 9.
            line = (line + count) % count;
        } while (!search_.matches(lines[line]));
        list_.setCurrentIndex(lines_.index(line));
    }

    QListView& list_;
    QStringListModel& lines_;
    LineDelegate& widths_;
    Search search_;
    bool hasSearched_ = false;
};

} // namespace

Task<> viewTextFile(Activity& activity, TextViewerSpec spec) {
    TextViewer viewer{activity, spec};
    co_await viewer.run();
}

Document pagesOfLines(const QStringList& lines, const QString& title) {
    // Six inches square, an inch from the left and two and a half from the top of an A4 sheet.
    constexpr QMarginsF margins{25.4, 63.5, 32.2, 81.1};
    Report report{title};
    report.setPaper(Paper::a4(), margins);
    for (const QString& line : lines) {
        // The six inches are 6000 mils, which hold 35 whole bands of 167.
        Band band = report.band(167, BandUnit::Mils);
        band.text({104, 0}, line, courier(9).whole());
        report.print(band);
    }
    return report.finish();
}

} // namespace varenso
