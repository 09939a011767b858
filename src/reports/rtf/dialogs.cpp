/*
 * Runs three dialogs over a rich text box: find and replace, tab stops, and paragraph indents.
 * Each lets its window edit local variables and waits for it to close. Find and replace act on the
 * text while the window is open, whereas tabs and indents reach the paragraph only after the user
 * confirms. Positions are edited in whole millimetres and converted from and to the pixels of the
 * text formats.
 */
#include "reports/rtf/dialogs.h"

#include "reports/rtf/text_box.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"

#include <QListWidget>

namespace varenso::rtf {
namespace {

const ButtonFace ok{"OK", "dialog-ok-apply", "Confirma a ação"};
/// By `QTextOption::TabType`.
const QStringList tabTypes{"Esquerda", "Direita", "Centro", "Decimal"};

WindowSpec dialog(const QString& procedure, const QString& title) {
    return {.procedure = procedure, .title = title, .isProcedure = false, .offersHelp = false};
}

// Rounding loses fractions: a margin of 10.4 mm is shown as 10, and is written back as 10 if the
// user confirms.
int toMillimetres(double pixels) {
    return qRound(toTwips(pixels) / twipsPerMillimetre);
}

double fromMillimetres(int millimetres) {
    return toPixels(qRound(millimetres * twipsPerMillimetre));
}

int lineMillimetres(const TextBox& box) {
    return toMillimetres(toPixels(box.page().textArea().width()));
}

// The session remembers these choices, so the dialog opens with the text and options it was last
// closed with.
struct Search {
    QTextDocument::FindFlags flags() const {
        return QTextDocument::FindFlags{}
            .setFlag(QTextDocument::FindWholeWords, wholeWord)
            .setFlag(QTextDocument::FindCaseSensitively, matchCase);
    }

    QString text;
    QString replacement;
    bool wholeWord = false;
    bool matchCase = false;
};

// Searches onwards from the cursor, past any selection, and then once more from the start of the
// document, so a match before the cursor is found too. When both fail, the selection stays as it
// was.
bool selectNext(TextBox& box, const Search& search) {
    QTextCursor found = box.document()->find(search.text, box.textCursor(), search.flags());
    if (found.isNull())
        found = box.document()->find(search.text, 0, search.flags());
    if (!found.isNull())
        box.setTextCursor(found);
    return !found.isNull();
}

// Searching again from the start of the selection, instead of comparing strings, makes the options
// count: with whole words asked for, "casa" selected inside "casarão" is no match.
bool selectionMatches(const TextBox& box, const Search& search) {
    const QTextCursor selection = box.textCursor();
    const QTextCursor found = box.document()->find(search.text, selection.selectionStart(), search.flags());
    return !found.isNull() && found.selectionStart() == selection.selectionStart() &&
           found.selectionEnd() == selection.selectionEnd();
}

} // namespace

Task<> findText(Activity& activity, TextBox& box, bool replacing) {
    Search search = activity.session().remembered<Search>();
    Window window{activity, dialog("RTFLocaliza", replacing ? "Localiza e Troca" : "Localizar")};
    window.entry("Localizar:", search.text, "@s255").width(30);
    if (replacing)
        window.entry("Trocar por:", search.replacement, "@s255").width(30);
    window.check("&Palavra inteira", search.wholeWord);
    window.check("&Diferencia maiúsculas de minúsculas", search.matchCase);

    const auto findNext = [&] {
        if (!selectNext(box, search))
            throw Error::refusal("Texto não encontrado.", window.title());
    };
    window.setDefault(window.command({"&Localiza", "edit-find"}, findNext));
    if (replacing) {
        window.command({"&Troca", "edit-find-replace"}, [&] {
            // Only a selection that is itself a match is overwritten. Otherwise the command just
            // moves to the next match, which the user sees before pressing again to replace it.
            if (!selectionMatches(box, search))
                return findNext();
            box.textCursor().insertText(search.replacement);
            // The result is ignored on purpose of flow: running out of matches after a replacement
            // is no error, unlike in `findNext`.
            selectNext(box, search);
        });
        window.command({"T&roca Todas", "edit-find-replace"}, [&] {
            const int count = replaceAll(*box.document(), search.text, search.replacement, search.flags());
            return tell(activity, QString{"Trocas feitas: %1"}.arg(count), window.title(), Icon::Information);
        });
    }
    window.closeCommand(faces::close);
    co_await window.run();
    activity.session().remembered<Search>() = search;
}

Task<> editTabs(Activity& activity, TextBox& box) {
    // Keyed by millimetre, the stops stay sorted by position, and adding one where another stands
    // replaces it. Existing stops that round to the same millimetre become one, the last read
    // winning.
    QMap<int, QTextOption::Tab> stops;
    for (const QTextOption::Tab& tab : box.paragraphFormat().tabPositions())
        stops[toMillimetres(tab.position)] = tab;
    int position = 0;
    QString type = tabTypes.front();

    ParameterWindow window{activity, dialog("RTFTabulacao", "Tabulação"), ok, faces::cancel};
    window.entry("Posição:", position, "@n3b").suffix("mm");
    window.options("Alinhamento:", type, {tabTypes.begin(), tabTypes.end()});
    QListWidget& list = window.add(new QListWidget, 1);
    const auto showStops = [&] {
        list.clear();
        for (const auto& [millimetres, tab] : stops.asKeyValueRange())
            list.addItem(QString{"%1 mm  -  %2"}.arg(millimetres).arg(tabTypes.value(tab.type)));
        list.setCurrentRow(0);
    };
    const auto addTyped = [&] {
        // On a line of 160 mm, 160 is accepted and 161 refused.
        if (position > lineMillimetres(box))
            throw Error::refusal("A posição fica além da margem direita.", window.title());
        // A position of 0 adds nothing, which lets the user confirm without typing one. The type
        // is the index of its name in `tabTypes`, so that list must keep the order of the enum.
        // The comma is the character on which a decimal stop aligns.
        if (position > 0)
            stops[position] = {fromMillimetres(position),
                               static_cast<QTextOption::TabType>(tabTypes.indexOf(type)), u','};
        position = 0;
        showStops();
    };
    const auto removeChosen = [&] {
        // Rows are filled from the map in its own order, so the row number leads to the entry.
        // With no current row, which Qt gives as -1, the first stop goes. The map must not be
        // empty here, which the command's enabling condition ensures.
        stops.erase(std::next(stops.cbegin(), std::max(list.currentRow(), 0)));
        showStops();
    };
    window.command({"&Inclui", "list-add"}, addTyped);
    window.command({"&Exclui", "edit-delete"}, removeChosen).enabledWhen([&] { return !stops.isEmpty(); });
    // Confirming also adds a position still standing in the entry, so it is not lost if the user
    // skips the include command.
    window.onConfirm(addTyped);
    showStops();
    if (!co_await window.accepted())
        co_return;

    QTextBlockFormat format;
    format.setTabPositions(stops.values());
    box.mergeParagraphFormat(format);
}

Task<> editIndents(Activity& activity, TextBox& box) {
    constexpr int narrowestLine = 20;
    const QTextBlockFormat current = box.paragraphFormat();
    int left = toMillimetres(current.leftMargin());
    int right = toMillimetres(current.rightMargin());
    int first = toMillimetres(current.textIndent());

    ParameterWindow window{activity, dialog("RTFParagrafo", "Margens do parágrafo"), ok, faces::cancel};
    window.entry("Esquerda:", left, "@n4").suffix("mm");
    window.entry("Direita:", right, "@n4").suffix("mm");
    window.entry("Primeira linha:", first, "@n-4").suffix("mm").enabledWhen([&] { return !box.listStyle(); });
    window.onConfirm([&] {
        // The first line's indent counts from the left margin and may be negative: with a left
        // margin of 10, -10 passes and -11 is refused. Only a positive indent takes room from the
        // line: on 160 mm, left 10, first 5 and right 125 make 140, the most that leaves 20 mm for
        // text.
        if (left + first < 0 || left + std::max(first, 0) + right > lineMillimetres(box) - narrowestLine)
            throw Error::refusal("Estas margens não cabem na página.", window.title());
    });
    if (!co_await window.accepted())
        co_return;

    // Just these three properties are set, so the merge leaves tab stops and other formatting as
    // they were.
    QTextBlockFormat format;
    format.setLeftMargin(fromMillimetres(left));
    format.setRightMargin(fromMillimetres(right));
    format.setTextIndent(fromMillimetres(first));
    box.mergeParagraphFormat(format);
}

} // namespace varenso::rtf
