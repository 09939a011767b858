/*
 * Checks the text of the requests that a WordAutomationClass sends, without running Word. Recorder
 * takes the place of the channel: it notes requests, hands out prepared answers and refuses
 * requests that begin with a given text. EXPECT_SENDS runs one call and compares what was sent
 * since the last look, so calls made outside the macro leave their requests for the next
 * comparison. Prepared answers are used up as they are read, so the order of the lines within a
 * test matters.
 */
#include "services/word_processor/word_automation.h"
#include "support/printers.h"

namespace varenso {
namespace {

using Word = WordAutomationClass;

/// Notes every request, and answers a read with the next of the answers prepared for its path.
struct Recorder : AutomationChannel {
    Answer assign(const QString& path, const QString& value) override { return note(path + u'=' + value); }
    // The request is noted even when an answer is prepared for it. A prepared answer succeeds even
    // on a path set to fail; with none left, the result is a success without text, or the refusal.
    Answer read(const QString& path) override {
        const Answer answer = note(path);
        return answers[path].isEmpty() ? answer : Answer{true, answers[path].takeFirst()};
    }
    // The enum value is the index into names, so this list must keep the order of Control.
    Answer control(Control control, const QString& value) override {
        const QStringList names{"create", "language", "exceptions", "deactivate"};
        return note(u'<' + names[static_cast<int>(control)] + u'>' + value);
    }
    // Matches failing against the full path, since the abbreviations are made later, in sent().
    Answer note(const QString& request) {
        requests << request;
        return request.startsWith(failing) ? Answer{false, "refused"} : Answer{true};
    }

    QStringList requests;
    QHash<QString, QStringList> answers;
    // Must not be empty: every text starts with the empty text, so every request would be refused.
    QString failing = "nothing";
};

struct WordAutomation : testing::Test {
    /// The requests since the last call, with the longest paths abbreviated.
    QString sent() {
        // The final dots in the patterns matter: Documents.Add and Document.Close stay as they
        // are, while Application.ActiveDocument.Save becomes Application.D.Save.
        return std::exchange(channel.requests, {})
            .join(u'|')
            .replace("ActiveWindow.ActivePane.View.", "V.")
            .replace("ActiveDocument.", "D.")
            .replace("Selection.", "S.");
    }

    // Declared before word, which is constructed with it; members are built in the order of their
    // declaration.
    Recorder channel;
    Word word{channel};
};

// The comma operator runs the call first and then collects its requests. The call's own
// parentheses shield the commas between its arguments, so braced initialisers pass through the
// macro.
#define EXPECT_SENDS(operation, requests) EXPECT_EQ(((void)word.operation, sent()), requests)

TEST_F(WordAutomation, ApplicationAndFont) {
    EXPECT_SENDS(Activate(), "Application.Activate");
    EXPECT_SENDS(MaximizeApplication(), "Application.WindowState=1");
    EXPECT_SENDS(MinimizeApplication(), "Application.WindowState=2");
    EXPECT_SENDS(RunMacro("\"M\""), "Application.Run(\"M\")");
    EXPECT_SENDS(Quit(), "Quit|<deactivate>");
    EXPECT_SENDS(SetReportException(true), "<exceptions>1");
    EXPECT_SENDS(SetDisplayAlerts(false), "DisplayAlerts=0");
    EXPECT_SENDS(SetScreenUpdating(true), "ScreenUpdating=1");
    EXPECT_SENDS(Copy(), "S.Copy");
    EXPECT_SENDS(Cut(), "S.Cut");
    EXPECT_SENDS(Paste(), "S.Paste");
    EXPECT_SENDS(SetUnderline(true), "S.Font.Underline=1");
    // No version is prepared, so Word counts as old and the colour goes out as an index: 0x0000FF
    // gives 6.
    EXPECT_SENDS(SetFont("Arial", 12, 0x0000FF, true, false, 2),
                 "S.Font.Name=Arial|S.Font.Size=12|S.Font.Bold=1|S.Font.Italic=0|Application.Version|"
                 "S.Font.ColorIndex=6|S.ParagraphFormat.Alignment=2");
    // A blank font name and an alignment of 0 are left out, but a size of 0 is sent. This colour
    // has no index of its own and falls to 0.
    EXPECT_SENDS(SetFont(" ", 0, 0x123456, false, true, 0),
                 "S.Font.Size=0|S.Font.Bold=0|S.Font.Italic=1|Application.Version|S.Font.ColorIndex=0");

    // Version 8.9 still gets the index, 11.0 the colour itself: 0x808080 is 8421504. The version
    // is read again on each call, so two answers are needed.
    channel.answers["Application.Version"] = {"8.9", "11.0"};
    EXPECT_SENDS(SetColor(0x808080), "Application.Version|S.Font.ColorIndex=16");
    EXPECT_SENDS(SetColor(0x808080), "Application.Version|S.Font.Color=8421504");

    // The prefix holds until EndWith. Its trailing blanks are dropped, or they would end up inside
    // the path.
    word.With("Selection.Font.  ");
    EXPECT_SENDS(SetProperty("Bold", "1"), "S.Font.Bold=1");
    word.EndWith();
    EXPECT_SENDS(SetProperty("Bold", "1"), "Bold=1");
}

TEST_F(WordAutomation, Getters) {
    const std::pair<int (Word::*)(), const char*> numbers[] = {
        {&Word::GetAlignment, "Selection.ParagraphFormat.Alignment"},
        {&Word::GetBold, "Selection.Font.Bold"},
        {&Word::GetColorIndex, "Selection.Font.ColorIndex"},
        {&Word::GetFontSize, "Selection.Font.Size"},
        {&Word::GetItalic, "Selection.Font.Italic"},
        {&Word::GetUnderline, "Selection.Font.Underline"},
        {&Word::GetDisplayAlerts, "DisplayAlerts"},
        {&Word::GetVersion, "Application.Version"},
        {&Word::GetVisible, "Visible"},
        {&Word::GetViewType, "ActiveWindow.ActivePane.View.Type"},
        {&Word::GetDocumentCount, "Documents.Count"},
        {&Word::GetMainDocumentType, "ActiveDocument.MailMerge.MainDocumentType"}};
    for (const auto& [get, path] : numbers) {
        // Two answers for each path, taken in turn: 10.5 is cut to 10, and a text that is no
        // number gives 0.
        channel.answers[path] = {"10.5", "dez"};
        EXPECT_EQ((word.*get)(), 10) << path;
        EXPECT_EQ((word.*get)(), 0) << path;
    }
    const std::pair<QString (Word::*)(), const char*> texts[] = {
        {&Word::GetFontName, "Selection.Font.Name"},
        {&Word::GetFirstDocumentName, "Documents.Items(1).Name"},
        {&Word::GetMailAddressField, "ActiveDocument.MailMerge.MailAddressFieldName"},
        {&Word::GetMailSubject, "ActiveDocument.MailMerge.MailSubject"},
        {&Word::GetDataSourceName, "ActiveDocument.MailMerge.DataSource.Name"}};
    for (const auto& [get, path] : texts) {
        // The second text comes back as "0" instead of being taken for the value of the property.
        channel.answers[path] = {"texto", "no OLE automation interface "};
        EXPECT_EQ((word.*get)(), "texto") << path;
        EXPECT_EQ((word.*get)(), "0") << path;
    }
    // GetText works in two steps: reading the range gives a reference, here "ref" or "all", and
    // Text is then read from that. A start of 0 asks for the whole document, whatever the end.
    channel.answers = {{"ActiveDocument.Range(2,5)", {"ref"}},
                       {"ActiveDocument.Range", {"all"}},
                       {"ref.Text", {"parte"}},
                       {"all.Text", {"tudo"}}};
    EXPECT_EQ(word.GetText(2, 5), "parte");
    EXPECT_EQ(word.GetText(0, 5), "tudo");
}

TEST_F(WordAutomation, InitStartsTheServerOnlyWhenNeededAndReportsFailure) {
    // A version read without an answer means that no server is running, so one is created and
    // given its language first. With 9.0 prepared below, both steps fall away.
    EXPECT_SENDS(
        Init(true, true, true),
        "Application.Version|<create>Word.Application|<language>1033|Application.Activate|Visible=1");
    channel.answers["Application.Version"] = {"9.0"};
    EXPECT_SENDS(Init(true, false, false), "Application.Version|Visible=0");

    // The 9.0 was used up above, so Init tries to create the server again and meets the refusal.
    channel.failing = "<create>";
    EXPECT_FALSE(word.Init(true, true, true));
    EXPECT_EQ(word.failure(), "refused");
    // A refused version read is no failure of Init but the sign that the server has to be started.
    channel.failing = "Application.Version";
    EXPECT_TRUE(word.Init(true, true, true));
}

TEST_F(WordAutomation, Documents) {
    EXPECT_SENDS(NewDocument(), "Documents.Add");
    // A quote inside a text is doubled, as Basic requires: a"b goes out as "a""b".
    EXPECT_SENDS(NewFromTemplate("a\"b"), R"(Documents.Add("a""b"))");
    EXPECT_SENDS(OpenDocument("a\"b", true), R"(Documents.Open("a""b",0,1))");
    EXPECT_SENDS(OpenDocumentEx("a", false, "p\"w"), R"(Documents.Open("a",0,0,0,"p""w"))");
    EXPECT_SENDS(ActivateDocument(2), "Documents(2).Activate");
    EXPECT_SENDS(Save(), "Application.D.Save");
    EXPECT_SENDS(SaveAs("a\"b"), R"(Application.D.SaveAs("a""b",0,0,"",1,"",0,0))");
    EXPECT_SENDS(SaveAsProtected("a", "p\"w"), R"(Application.D.SaveAs("a",0,0,"p""w",1,"",0,0))");
    EXPECT_SENDS(SaveAsEx("a", 6, "P", "W", true), R"(Application.D.SaveAs("a",6,0,P,1,W,1,0))");
    EXPECT_SENDS(CloseAll(), "Documents.Close");
    EXPECT_SENDS(CloseAllSave(0), "Documents.Close(0)");
    EXPECT_SENDS(CloseDocument(), "Document.Close");
    EXPECT_SENDS(CloseDocumentSave(1), "Document.Close(1)");
    EXPECT_SENDS(GetDefaultFilePath(2), "Options.DefaultFilePath(2)");
    EXPECT_SENDS(SetDefaultFilePath(2, "/a "), "Options.DefaultFilePath(2)=/a");
    EXPECT_SENDS(PageSetup(7, 1), "D.PageSetup.PaperSize=7|D.PageSetup.Orientation=1");
    EXPECT_SENDS(SetMargins(1, 2, 3, -4), "D.PageSetup.TopMargin=1|D.PageSetup.BottomMargin=2|"
                                          "D.PageSetup.LeftMargin=3|D.PageSetup.RightMargin=-4");
    // Arguments go by position, so unused ones stay as empty places: the 3 copies belong in the
    // eighth.
    EXPECT_SENDS(PrintDocument(3, false), "Application.D.PrintOut(0,0,0,,,,,3,,,0,1,,)");
    EXPECT_SENDS(PrintOut({true, false, 2, "F", "3", "4", 5, 6, "P ", 7, true, false}),
                 "Application.D.PrintOut(1,0,2,F,3,4,5,6,P,7,1,0)");
    EXPECT_SENDS(SetViewType(1), "V.Type=1");
}

TEST_F(WordAutomation, Text) {
    // Count and unit change places: the method takes count 2 and unit 5, Word wants the unit
    // first.
    EXPECT_SENDS(MoveDown(2, 5, true), "S.MoveDown(5,2,1)");
    EXPECT_SENDS(MoveLeft(2, 5, false), "S.MoveLeft(5,2,0)");
    EXPECT_SENDS(MoveRight(2, 5, true), "S.MoveRight(5,2,1)");
    EXPECT_SENDS(MoveUp(2, 5, true), "S.MoveUp(5,2,1)");
    EXPECT_SENDS(StartOfDocument(), "S.HomeKey(6)");
    EXPECT_SENDS(EndOfDocument(), "S.EndKey(6)");
    EXPECT_SENDS(InsertPageBreak(), "S.InsertBreak(7)");
    EXPECT_SENDS(AddPicture("F ", false, true), "S.InLineShapes.AddPicture(F,0,1)");
    EXPECT_SENDS(CheckGrammar(), "D.CheckGrammar");
    EXPECT_SENDS(CheckSpelling(), "D.CheckSpelling");
    // Extends the selection up over 3 lines, converts it with 16 as the separator in the fifth
    // place, and then moves down out of the table.
    EXPECT_SENDS(ConvertToTable(16, 3, true),
                 "Application.S.MoveUp(5,3,1)|Application.S.ConvertToTable(1,,,,16)|"
                 "Application.S.Cells.AutoFit|Application.S.MoveDown(5,1)");
    // SeekView=0 at the end leads back to the body, or later typing would land in the header. With
    // no font given, name and size are left out, yet bold, italic and colour are sent. The
    // trailing blank is cut, and the doubled quotes plus the outer pair make three in a row.
    EXPECT_SENDS(HeaderText("\"Zé\" ", {.bold = true}),
                 "V.SeekView=9|S.Font.Bold=1|S.Font.Italic=0|Application.Version|S.Font.ColorIndex=1|"
                 R"(S.TypeText("""Zé""")|V.SeekView=0)");
    EXPECT_SENDS(FooterText("a", {.font = "Arial", .size = 8}),
                 "V.SeekView=10|S.Font.Name=Arial|S.Font.Size=8|S.Font.Bold=0|S.Font.Italic=0|"
                 R"(Application.Version|S.Font.ColorIndex=1|S.TypeText("a")|V.SeekView=0)");
    EXPECT_SENDS(ReplaceText("#\"#", "a\"b ", false, Word::Story::Main),
                 R"(D.Content.Find.Execute("#""#",0,0,0,0,0,1,1,0,"a""b",2))");
    // The footer is entered once, but the jump, the insert and the return to the body are sent
    // twice: repeated(2) covers the raw string and not the SeekView=10 before it.
    EXPECT_SENDS(ReplaceText("m", "a", true, Word::Story::Footer),
                 "V.SeekView=10" +
                     QString{R"(|S.GoTo(,,,"m")|WordBasic.Insert("a")|V.SeekView=0)"}.repeated(2));
}

TEST_F(WordAutomation, MailMerge) {
    EXPECT_SENDS(SetMainDocumentType(1), "D.MailMerge.MainDocumentType=1");
    EXPECT_SENDS(SetMailAddressField("E"), "D.MailMerge.MailAddressFieldName=E");
    EXPECT_SENDS(SetMailSubject("A"), "D.MailMerge.MailSubject=A");
    EXPECT_SENDS(SetDestination(2, true), "D.MailMerge.Destination=2|D.MailMerge.SuppressBlankLines=1");
    EXPECT_SENDS(SetRecordRange(3, 4),
                 "D.MailMerge.DataSource.FirstRecord=3|D.MailMerge.DataSource.LastRecord=4");
    EXPECT_SENDS(MergeExecute(false, true), "D.MailMerge.SuppressBlankLines=1|D.MailMerge.Execute(0)");

    // Version 9.0 gets the short call and 8.0 the long one, whose query names a table: the file
    // name without folder and extension, so b for a\b.dbf.
    channel.answers["Application.Version"] = {"9.0", "8.0"};
    EXPECT_SENDS(OpenDataSource("a\\b.dbf "), R"(Application.Version|D.MailMerge.OpenDataSource("a\b.dbf"))");
    EXPECT_SENDS(OpenDataSource("a\\b.dbf "),
                 R"(Application.Version|D.MailMerge.OpenDataSource("a\b.dbf", 0, )"
                 R"(False, False, True, False, , , , , , "", "SELECT * FROM b", ""))");
}

TEST_F(WordAutomation, SearchesAndMakesMergeFields) {
    const QString prepare =
        "S.HomeKey(6)|S.Find.ClearFormatting|S.Find.Text=x|S.Find.Forward=1|S.Find.Wrap=1|"
        "S.Find.Format=0|S.Find.MatchCase=1|S.Find.MatchWholeWord=0|S.Find.MatchWildcards=0|"
        "S.Find.MatchSoundsLike=0|S.Find.MatchAllWordForms=0|";
    channel.answers["Selection.Find.Execute"] = {"-1"};
    EXPECT_TRUE(word.Find("x", {.wrap = 1, .fromStart = true, .matchCase = true}));
    EXPECT_EQ(sent(), prepare + "S.Find.Execute");

    const QString addField =
        R"(S.Find.Execute|S.Range|D.Content.Find.Execute("x")|D.Fields.Add(ref,59,"F"""))";
    // The answers in order of use: view 4 is remembered, type 1 is switched to 3, the searches in
    // header and footer find nothing (0, 0), and view 4 is restored. The third search hits (-1)
    // and the field goes to "ref"; the fourth (0) ends the loop. Two hits and the second "ref" are
    // left for the next call.
    channel.answers = {{"ActiveWindow.ActivePane.View.SeekView", {"4"}},
                       {"ActiveWindow.ActivePane.View.Type", {"1", "3"}},
                       {"Selection.Find.Execute", {"0", "0", "-1", "0", "-1", "-1"}},
                       {"Selection.Range", {"ref", "ref"}}};
    EXPECT_SENDS(InsertMergeFields("x", "F\"", true, true, false, true, false),
                 prepare + "V.SeekView|V.Type|V.Type=3|V.SeekView=9|S.Find.Execute|V.Type|V.SeekView=10|" +
                     "S.Find.Execute|V.SeekView=4|" + addField + "|S.Find.ClearFormatting|" + prepare +
                     "S.Find.Execute");

    // A refused Fields.Add must end the loop. One more hit is still prepared, so a loop that went
    // on would send more requests than expected.
    channel.failing = "ActiveDocument.Fields.Add";
    EXPECT_SENDS(InsertMergeFields("x", "F\"", false, true, false, true, false), prepare + addField);
}

} // namespace
} // namespace varenso
