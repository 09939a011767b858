/*
 * Turns operations on Word documents into object-model paths written as text, such as
 * "Documents.Count", and has the base class execute, read or set them. Arguments count by
 * position: call joins them with commas, and inQuotes prepares the texts among them. StartServer
 * creates the application the other paths address. No state is kept here: the operations share
 * Word's own active document, selection, view and search settings, so what one leaves behind is
 * what the next one meets. Work in headers and footers therefore moves the view with seek and
 * moves it back, and searches write their settings through prepareSearch before they run.
 */
#include "services/word_processor/word_automation.h"

#include <QFileInfo>

namespace varenso {
namespace {

// Word's own numbers for a unit, a kind of break and a type of field. They travel inside the paths
// as plain digits, so they cannot be renumbered.
constexpr int wholeDocument = 6;
constexpr int pageBreak = 7;
constexpr int mergeField = 59;

// Doubles the quotes within the text, so that they do not end the argument early: say "yes"
// becomes "say ""yes""". The parameter is a copy, because replace changes it in place.
QString inQuotes(QString text) {
    return u'"' + text.replace(u'"', "\"\"") + u'"';
}

// Booleans come here too, by promotion to int, and are sent as 1 or 0.
QString argument(int number) {
    return QString::number(number);
}

// The text goes into the path as it stands. One that Word must read as a string has to pass
// through inQuotes first.
QString argument(const QString& text) {
    return text;
}

/// `call("Documents.Close", 0)` is "Documents.Close(0)". An empty argument keeps its default.
QString call(const QString& method, const auto&... arguments) {
    // The join does not look inside the pieces, so a single argument may fill several places:
    // call("F", 1, "0,,", 2) gives "F(1,0,,,2)", where 2 is the fifth argument.
    return method + u'(' + QStringList{argument(arguments)...}.join(u',') + u')';
}

} // namespace

// The application is created before its language is set. WriterChannel compares both values
// literally and refuses others, so they must agree with the ones it knows.
void WordAutomationClass::StartServer() {
    constexpr auto usEnglish = "1033";
    control(AutomationChannel::Control::Create, "Word.Application");
    control(AutomationChannel::Control::Language, usEnglish);
}

void WordAutomationClass::NewDocument() {
    Execute("Documents.Add");
}

void WordAutomationClass::NewFromTemplate(const QString& file) {
    Execute(call("Documents.Add", inQuotes(file)));
}

// True means only that Word answered the call; the content of the answer is not looked at.
bool WordAutomationClass::OpenDocument(const QString& file, bool readOnly) {
    return Execute(call("Documents.Open", inQuotes(file), 0, readOnly)).has_value();
}

// The password is the fifth argument, hence the 0 that fills the fourth place. It is quoted here,
// unlike those of SaveAsEx.
bool WordAutomationClass::OpenDocumentEx(const QString& file, bool readOnly, const QString& password) {
    return Execute(call("Documents.Open", inQuotes(file), 0, readOnly, 0, inQuotes(password))).has_value();
}

// Word counts its documents from 1: index 2 gives "Documents(2).Activate".
void WordAutomationClass::ActivateDocument(int index) {
    Execute(call("Documents", index) + ".Activate");
}

int WordAutomationClass::GetDocumentCount() {
    return getNumber("Documents.Count");
}

QString WordAutomationClass::GetFirstDocumentName() {
    return GetProperty("Documents.Items(1).Name");
}

void WordAutomationClass::Save() {
    Execute("Application.ActiveDocument.Save");
}

void WordAutomationClass::SaveAs(const QString& file) {
    SaveAsEx(file, 0, inQuotes({}), inQuotes({}), false);
}

void WordAutomationClass::SaveAsProtected(const QString& file, const QString& password) {
    SaveAsEx(file, 0, inQuotes(password), inQuotes({}), false);
}

// Both passwords are inserted raw, in fourth and sixth place, which is why SaveAs and
// SaveAsProtected quote theirs before they call this. Quoting them here as well would make the
// quotes part of the password.
void WordAutomationClass::SaveAsEx(const QString& file, int format, const QString& password,
                                   const QString& writePassword, bool readOnlyRecommended) {
    Execute(call("Application.ActiveDocument.SaveAs", inQuotes(file), format, 0, password, 1, writePassword,
                 readOnlyRecommended, 0));
}

// Without an argument, Word's default decides what becomes of unsaved changes. CloseAllSave states
// it instead, for example with doNotSave.
void WordAutomationClass::CloseAll() {
    Execute("Documents.Close");
}

void WordAutomationClass::CloseAllSave(int option) {
    Execute(call("Documents.Close", option));
}

void WordAutomationClass::CloseDocument() {
    Execute("Document.Close");
}

void WordAutomationClass::CloseDocumentSave(int option) {
    Execute(call("Document.Close", option));
}

QString WordAutomationClass::GetDefaultFilePath(int kind) {
    return GetProperty(call("Options.DefaultFilePath", kind));
}

// The kind belongs to the path, as an index in brackets, while the new value travels apart from it
// and so needs no quotes.
void WordAutomationClass::SetDefaultFilePath(int kind, const QString& path) {
    SetProperty(call("Options.DefaultFilePath", kind), clipped(path));
}

void WordAutomationClass::PageSetup(int paperSize, int orientation) {
    setNumber("ActiveDocument.PageSetup.PaperSize", paperSize);
    setNumber("ActiveDocument.PageSetup.Orientation", orientation);
}

void WordAutomationClass::SetMargins(int top, int bottom, int left, int right) {
    setNumber("ActiveDocument.PageSetup.TopMargin", top);
    setNumber("ActiveDocument.PageSetup.BottomMargin", bottom);
    setNumber("ActiveDocument.PageSetup.LeftMargin", left);
    setNumber("ActiveDocument.PageSetup.RightMargin", right);
}

// The fixed pieces hold the places of arguments that are not offered here. With background true
// and 2 copies the list is "1,0,0,,,,,2,,,0,1,,", which puts the copies eighth, as in PrintOut.
void WordAutomationClass::PrintDocument(int copies, bool background) {
    Execute(call("Application.ActiveDocument.PrintOut", background, "0,0,,,,", copies, ",,0,1,,"));
}

// The arguments follow Word's order, which is also that of the fields of PrintJob. A text left
// empty leaves its place empty, and Word's default applies.
void WordAutomationClass::PrintOut(const PrintJob& job) {
    Execute(call("Application.ActiveDocument.PrintOut", job.background, job.append, job.range, job.outputFile,
                 job.from, job.to, job.item, job.copies, clipped(job.pages), job.pageType, job.printToFile,
                 job.collate));
}

int WordAutomationClass::GetViewType() {
    return getNumber("ActiveWindow.ActivePane.View.Type");
}

void WordAutomationClass::SetViewType(int type) {
    setNumber("ActiveWindow.ActivePane.View.Type", type);
}

// Here the count comes first, but Word wants the unit first, so the two change places: MoveDown(3,
// 5, true) sends "Selection.MoveDown(5,3,1)". The other three moves do the same.
int WordAutomationClass::MoveDown(int count, int unit, bool extend) {
    return getNumber(call("Selection.MoveDown", unit, count, extend));
}

int WordAutomationClass::MoveLeft(int count, int unit, bool extend) {
    return getNumber(call("Selection.MoveLeft", unit, count, extend));
}

int WordAutomationClass::MoveRight(int count, int unit, bool extend) {
    return getNumber(call("Selection.MoveRight", unit, count, extend));
}

int WordAutomationClass::MoveUp(int count, int unit, bool extend) {
    return getNumber(call("Selection.MoveUp", unit, count, extend));
}

void WordAutomationClass::StartOfDocument() {
    GetProperty(call("Selection.HomeKey", wholeDocument));
}

void WordAutomationClass::EndOfDocument() {
    GetProperty(call("Selection.EndKey", wholeDocument));
}

QString WordAutomationClass::GetText(int start, int end) {
    const QString range =
        start != 0 && end != 0 ? call("ActiveDocument.Range", start, end) : "ActiveDocument.Range";
    // Takes two reads: the answer for the range becomes the start of a new path, to which ".Text"
    // is added.
    return readAbsolute(GetProperty(range) + ".Text");
}

// The text is clipped before it is quoted, so that clipping cannot touch the enclosing quotes.
void WordAutomationClass::TypeText(const QString& text) {
    Execute(call("Selection.TypeText", inQuotes(clipped(text))));
}

void WordAutomationClass::HeaderText(const QString& text, const Style& style) {
    typeIn(Seek::Header, text, style);
}

void WordAutomationClass::FooterText(const QString& text, const Style& style) {
    typeIn(Seek::Footer, text, style);
}

void WordAutomationClass::InsertPageBreak() {
    Execute(call("Selection.InsertBreak", pageBreak));
}

void WordAutomationClass::AddPicture(const QString& file, bool linkToFile, bool saveWithDocument) {
    Execute(call("Selection.InLineShapes.AddPicture", clipped(file), linkToFile, saveWithDocument));
}

// The selection must stand just below the lines to convert, since it is stretched upwards over
// them first.
void WordAutomationClass::ConvertToTable(int format, int lines, bool autoFit) {
    // The last 1 extends the selection instead of moving it; without it no lines would be selected
    // for the conversion.
    Execute(call("Application.Selection.MoveUp", 5, lines, 1));
    // "1,,," fills four places, so that the format comes fifth.
    Execute(call("Application.Selection.ConvertToTable", "1,,,", format));
    if (autoFit)
        Execute("Application.Selection.Cells.AutoFit");
    // Moves without extending, so that the new table does not stay selected.
    Execute("Application.Selection.MoveDown(5,1)");
}

void WordAutomationClass::CheckGrammar() {
    Execute("ActiveDocument.CheckGrammar");
}

void WordAutomationClass::CheckSpelling() {
    Execute("ActiveDocument.CheckSpelling");
}

bool WordAutomationClass::Find(const QString& text, const Search& search) {
    prepareSearch(text, search);
    return getNumber("Selection.Find.Execute") != 0;
}

bool WordAutomationClass::ReplaceText(const QString& find, const QString& text, bool atBookmark,
                                      Story story) {
    // Quoted once for both ways of replacing; insertAtBookmark expects a text that is quoted
    // already.
    const QString value = inQuotes(clipped(text));
    if (story != Story::Main)
        seek(story == Story::Header ? Seek::Header : Seek::Footer);
    if (atBookmark) {
        // This call ends by seeking the main text. After a header or footer, that is what takes
        // the second, identical call to another place.
        insertAtBookmark(find, value); // in the story asked for
        insertAtBookmark(find, value); // in the main text
        return false;
    }
    if (story != Story::Main)
        seek(Seek::Main);
    // The eight fixed numbers fill places two to nine. The new text then comes tenth, and the 2
    // after it eleventh, where Word takes how many occurrences to replace.
    return getNumber(
               call("ActiveDocument.Content.Find.Execute", inQuotes(find), "0,0,0,0,0,1,1,0", value, 2)) != 0;
}

void WordAutomationClass::InsertMergeFields(const QString& find, const QString& field, bool headersAndFooters,
                                            bool matchCase, bool wholeWord, bool fromStart, bool wildcards) {
    const Search search{.wrap = 1,
                        .fromStart = fromStart,
                        .matchCase = matchCase,
                        .wholeWord = wholeWord,
                        .wildcards = wildcards};
    prepareSearch(find, search);
    if (headersAndFooters) {
        // Read before the loop changes it. The cast also keeps a number that Seek has no name for,
        // and seek sends it back unchanged.
        const auto before = static_cast<Seek>(getNumber("ActiveWindow.ActivePane.View.SeekView"));
        for (Seek margin : {Seek::Header, Seek::Footer}) {
            // Word gives access to the header and footer through SeekView in print layout, so the
            // view is switched before seeking.
            if (const int type = GetViewType(); type == normalView || type == outlineView)
                SetViewType(printLayout);
            seek(margin);
            makeFields(find, field, search);
        }
        // Leaves the footer, so that the last makeFields works on the text where the caller was.
        seek(before);
    }
    makeFields(find, field, search);
}

void WordAutomationClass::OpenDataSource(const QString& file) {
    QString arguments = inQuotes(clipped(file));
    // Versions before 9 are given the whole argument list, with a query that names the table.
    // Later ones get the file alone.
    if (GetVersion() < 9) {
        // The table is named after the file: C:\dados\clientes.dbf gives clientes. Backslashes are
        // turned first because QFileInfo does not take them as separators on every platform.
        const QString table = QFileInfo{clipped(file).replace(u'\\', u'/')}.completeBaseName();
        arguments += R"(, 0, False, False, True, False, , , , , , "", )" +
                     inQuotes("SELECT * FROM " + table) + R"(, "")";
    }
    // The list already holds its commas, so call receives it as one argument and only adds the
    // brackets.
    Execute(call("ActiveDocument.MailMerge.OpenDataSource", arguments));
}

QString WordAutomationClass::GetDataSourceName() {
    return GetProperty("ActiveDocument.MailMerge.DataSource.Name");
}

void WordAutomationClass::SetRecordRange(int first, int last) {
    setNumber("ActiveDocument.MailMerge.DataSource.FirstRecord", first);
    setNumber("ActiveDocument.MailMerge.DataSource.LastRecord", last);
}

int WordAutomationClass::GetMainDocumentType() {
    return getNumber("ActiveDocument.MailMerge.MainDocumentType");
}

void WordAutomationClass::SetMainDocumentType(int type) {
    setNumber("ActiveDocument.MailMerge.MainDocumentType", type);
}

QString WordAutomationClass::GetMailAddressField() {
    return GetProperty("ActiveDocument.MailMerge.MailAddressFieldName");
}

void WordAutomationClass::SetMailAddressField(const QString& name) {
    SetProperty("ActiveDocument.MailMerge.MailAddressFieldName", name);
}

QString WordAutomationClass::GetMailSubject() {
    return GetProperty("ActiveDocument.MailMerge.MailSubject");
}

void WordAutomationClass::SetMailSubject(const QString& text) {
    SetProperty("ActiveDocument.MailMerge.MailSubject", text);
}

void WordAutomationClass::SetDestination(int destination, bool suppressBlankLines) {
    setNumber("ActiveDocument.MailMerge.Destination", destination);
    setNumber("ActiveDocument.MailMerge.SuppressBlankLines", suppressBlankLines);
}

// SuppressBlankLines is set before the merge because the merge reads it. It replaces the value
// given to SetDestination.
bool WordAutomationClass::MergeExecute(bool pause, bool suppressBlankLines) {
    setNumber("ActiveDocument.MailMerge.SuppressBlankLines", suppressBlankLines);
    return Execute(call("ActiveDocument.MailMerge.Execute", pause)).has_value();
}

void WordAutomationClass::seek(Seek view) {
    setNumber("ActiveWindow.ActivePane.View.SeekView", static_cast<int>(view));
}

// The view is changed first, because font, style and text all apply to the selection, which has to
// be in the header or footer by then. Bold and italic are passed on even when false.
void WordAutomationClass::typeIn(Seek view, const QString& text, const Style& style) {
    seek(view);
    if (!clipped(style.font).isEmpty())
        SetFontName(style.font);
    if (style.size != 0)
        SetFontSize(style.size);
    setStyle(style.colour, style.bold, style.italic, style.alignment);
    TypeText(text);
    seek(Seek::Main);
}

void WordAutomationClass::insertAtBookmark(const QString& bookmark, const QString& quotedText) {
    // The two commas in ",," and the one that call adds leave three places empty, so that the
    // bookmark is the fourth argument, the name.
    Execute(call("Selection.GoTo", ",,", inQuotes(bookmark)));
    Execute(call("WordBasic.Insert", quotedText));
    seek(Seek::Main);
}

// Word keeps the settings of Selection.Find from one search to the next, so all of them are
// written, those at their defaults too. The text is set as a property and takes no quotes.
void WordAutomationClass::prepareSearch(const QString& text, const Search& search) {
    if (search.fromStart)
        Execute(call("Selection.HomeKey", wholeDocument));
    Execute("Selection.Find.ClearFormatting");
    SetProperty("Selection.Find.Text", text);
    setNumber("Selection.Find.Forward", search.forward);
    setNumber("Selection.Find.Wrap", search.wrap);
    setNumber("Selection.Find.Format", 0);
    setNumber("Selection.Find.MatchCase", search.matchCase);
    setNumber("Selection.Find.MatchWholeWord", search.wholeWord);
    setNumber("Selection.Find.MatchWildcards", search.wildcards);
    setNumber("Selection.Find.MatchSoundsLike", search.soundsLike);
    setNumber("Selection.Find.MatchAllWordForms", search.allWordForms);
}

// Expects prepareSearch to have run, since the first search uses the settings that are in place.
// It relies on each new field taking the place of the text found: the loop ends when the search no
// longer answers -1, or when a field cannot be added.
void WordAutomationClass::makeFields(const QString& find, const QString& field, const Search& search) {
    constexpr int found = -1;
    while (getNumber("Selection.Find.Execute") == found) {
        // The range is kept as Word's answer and handed back as the first argument of Fields.Add,
        // which tells Word where the field goes.
        const QString range = GetProperty("Selection.Range");
        Execute(call("ActiveDocument.Content.Find.Execute", inQuotes(find)));
        if (!Execute(call("ActiveDocument.Fields.Add", range, mergeField, inQuotes(field))))
            return; // the search wraps, and would find the same text for ever
        Execute("Selection.Find.ClearFormatting");
        // Writes the settings again for the next turn and, with fromStart, goes back to the
        // beginning of the text.
        prepareSearch(find, search);
    }
}

} // namespace varenso
