/*
 * Checks the RTF reader, the writer and the page layout against each other. Documents are compared
 * through short descriptions, in which a paragraph becomes one line with its alignment or list
 * mark and the look of its runs. One sample is read, written and read again, and also passed
 * through LibreOffice, and its description must stay the same. Further tests feed odd and damaged
 * input and measure positions on the laid-out page.
 */
#include "print/targets.h"
#include "reports/rtf/pages.h"
#include "reports/rtf/reader.h"
#include "reports/rtf/writer.h"
#include "support/pdf.h"
#include "support/sandbox.h"

#include <QProcess>
#include <QTextList>
#include <QUrl>

#include <random>

namespace varenso::rtf {
namespace {

using testing::ElementsAre;

// Sizes are in half points, so fs28 is 14 points. The codes -10179 and -8704 form one character:
// adding 65536 gives the surrogates D83D and DE00, the emoji of the first expected line. The
// pntext group holds a ready-made mark that must not come through as text.
const QByteArray everyFormat = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}{\f1 Courier New;}}
{\colortbl;\red255\green0\blue0;\red255\green255\blue0;}\paperw12240\paperh15840\margl1200
\pard\qc\fs28{\b A\'e7\'e3o}{\i \{x\}\\}{\ul\u321?\u-10179?\u-8704?}\par
\pard\qj\li600\ri300\fi-150\fs20{\f1\cf1 red}{\highlight2 lit}\par
\pard\qr\tx900\tqr\tx4500 a\tab b\line c\par
\pard{\pntext 1.\tab}{\*\pn\pnlvlbody\pnucrm{\pntxta.}}one\par two\par
\pard{\*\pn\pnlvlblt}dot\par
\pard{\*\pn\pnlvlbody\pnlcltr}letter\par})";

// The numbers after align are Qt's flags: 4 centre, 8 justified, 2 right. Tab type 0 is left and 1
// is right.
const QStringList everyFormatDescribed{
    "align 4 <Arial 14 b>Ação<Arial 14 i>{x}\\<Arial 14 u>Ł😀",
    "align 8 indents 600 300 -150 <Courier New 10 #ff0000>red<Arial 10 on #ffff00>lit",
    "align 2 tab 0 900 tab 1 4500 <Arial 10>a\tb\u2028c",
    "I. <Arial 10>one",
    "II. <Arial 10>two",
    "• <Arial 10>dot",
    "a. <Arial 10>letter"};

QString describe(const QTextCharFormat& format) {
    QString words = familyOf(format) + ' ' + QString::number(pointsOf(format));
    words += format.fontWeight() == QFont::Bold ? " b" : "";
    words += format.fontItalic() ? " i" : "";
    words += format.fontUnderline() ? " u" : "";
    if (const QColor ink = colourOf(format.foreground()); ink.isValid())
        words += ' ' + ink.name();
    if (const QColor highlight = colourOf(format.background()); highlight.isValid())
        words += " on " + highlight.name();
    return '<' + words + '>';
}

QString describe(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    QString line =
        block.textList() ? markOf(block) + ' ' : QString{"align %1 "}.arg(format.alignment().toInt());
    // Indents are told only beside a right margin, so a left indent by itself goes unseen in these
    // comparisons.
    if (format.rightMargin() > 0)
        line += QString{"indents %1 %2 %3 "}
                    .arg(leftIndentOf(block))
                    .arg(toTwips(format.rightMargin()))
                    .arg(toTwips(format.textIndent()));
    for (const QTextOption::Tab& tab : format.tabPositions())
        line += QString{"tab %1 %2 "}.arg(tab.type).arg(toTwips(tab.position));
    QString previous;
    for (const QTextLayout::FormatRange& run : block.textFormats()) {
        const QString look = describe(run.format);
        // The exchange hands back the look of the run before while storing this one, so
        // neighbouring runs of the same look join. A writer may split the text differently and
        // still compare equal.
        line += (std::exchange(previous, look) == look ? "" : look) + block.text().mid(run.start, run.length);
    }
    return line;
}

QStringList describe(const QByteArray& file) {
    QTextDocument document;
    read(file, document);
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines << describe(block);
    return lines;
}

QByteArray rewritten(const QByteArray& file) {
    QTextDocument document;
    const Reading reading = read(file, document);
    return write(document, reading.page);
}

TEST(Rtf, EveryFormatIsReadAndSurvivesWriting) {
    EXPECT_EQ(describe(everyFormat), everyFormatDescribed);
    const QByteArray written = rewritten(everyFormat);
    EXPECT_EQ(describe(written), everyFormatDescribed);
    // Descriptions say nothing of the page, so its measures are looked for in the file. After
    // that, a file of our own must come back byte for byte when read and written again.
    EXPECT_TRUE(written.contains(R"(\paperw12240\paperh15840\margl1200)"));
    EXPECT_EQ(rewritten(written), written);
}

TEST(Rtf, LibreOfficeReadsWhatWeWriteAndWeWhatItWrites) {
    const Sandbox sandbox;
    writeFile(sandbox.path("ours.rtf"), rewritten(everyFormat));
    QProcess writer;
    // A profile in the sandbox keeps the run apart from the user's own settings. The result has
    // the input's file name, so it goes to another folder.
    writer.start("soffice",
                 {"-env:UserInstallation=" + QUrl::fromLocalFile(sandbox.path("profile")).toString(),
                  "--headless", "--convert-to", "rtf", "--outdir", sandbox.path("theirs"),
                  sandbox.path("ours.rtf")});
    ASSERT_TRUE(writer.waitForFinished(120'000));
    EXPECT_EQ(describe(readFile(sandbox.path("theirs/ours.rtf"))), everyFormatDescribed);
}

TEST(Rtf, KeepsTheTextAndSkipsTheRest) {
    // In the third row uc2 skips two fallback characters after u231, and uc0 skips none, but only
    // within its group. In the picture row bin3 turns three closing braces into plain data. The
    // flag simplified is expected for a picture, a table and a file that is not RTF.
    const struct {
        const char* file;
        QString text;
        bool simplified = false;
    } cases[] = {
        {R"({\rtf1 a{\*\novel b{\fonttbl c}}{\info{\title d}}\novel5 e{\v f}})", "ae"},
        {R"({\rtf1{\field{\*\fldinst DATE}{\fldrslt hoje}}})", "hoje"},
        {R"({\rtf1\uc2\u231\'3f?a{\uc0\u227 b}\'80})", "çaãb€"},
        {R"({\rtf1 a\par\par b\par}after the end)", "a\n\nb"},
        {R"({\rtf1 a{\pict\bin3 }}}}b})", "ab", true},
        {R"({\rtf1\trowd a\cell b\cell\row c})", "a\tb\t\nc", true},
        {R"({\rtf1\fs99999999999\cf-7\f9\ls4\u0?\u-560?cut {short\)", "cut short"},
        {"plain {text}\r\nli\xE7\xE3o", "plain {text}\nlição", true},
    };
    for (const auto& [file, text, simplified] : cases) {
        QTextDocument document;
        EXPECT_EQ(read(file, document).simplified, simplified) << file;
        EXPECT_EQ(document.toPlainText(), text) << file;
    }
}

TEST(Rtf, WhateverIsReadFromADamagedFileCanBeSavedAndPrinted) {
    const QByteArray sound = rewritten(everyFormat);
    const QByteArrayList splinters{"{", "}", "\\", "-", "99999", "\\'", "\\*", "\\bin9", "\\page", "\xFF"};
    std::mt19937 random{1};
    // A hundred thousand open groups would exhaust the stack of a reader that recursed into each.
    QByteArrayList files{"{\\rtf" + QByteArray{100'000, '{'} + "deep"};
    while (files.size() < 200) {
        QByteArray file = sound;
        // Each step replaces up to three bytes with a splinter. Positions start at 5, behind the
        // opening rtf word, so the file still passes for RTF.
        for (int damage = 0; damage < 12; ++damage)
            file.replace(static_cast<qsizetype>(5 + random() % (file.size() - 9)), random() % 4,
                         splinters[static_cast<qsizetype>(random() % splinters.size())]);
        files << file;
    }
    for (const QByteArray& file : files) {
        QTextDocument document, again;
        const PageSetup page = read(file, document).page;
        read(write(document, page), again);
        ASSERT_EQ(again.toPlainText(), document.toPlainText()) << file.toStdString();
        ASSERT_FALSE(pagesOf(document, page, {}).pages.isEmpty());
    }
}

TEST(Rtf, PrintsWithinTheMarginsAndRunsOverPages) {
    QTextDocument document;
    read(R"({\rtf1\qr right\par\pard\tx2835\tab tab\par{\*\pn\pndec}item\par\pard\page\qj )" +
             QByteArray{"palavra "}.repeated(700) + "fim}",
         document);
    const Document printed = pagesOf(document, {}, "Carta");
    const QList<PageText> first = printed.pages.front().texts();
    // The page is measured in millimetres: 2835 twips are 50, so the word behind the tab starts at
    // the left margin of 25 plus 50.
    EXPECT_NEAR(first[0].origin.x() + first[0].width, 185, 0.2);
    EXPECT_NEAR(std::ranges::find(first, QStringView{u"tab"}, &PageText::text)->origin.x(), 75, 0.2);

    const PdfReader pdf{toPdf(printed)};
    EXPECT_THAT(pdf.lines(1), ElementsAre("right", "tab", "1. item"));
    EXPECT_EQ(pdf.pageCount(), 3);
    EXPECT_EQ(pdf.text().count("palavra"), 700);
}

} // namespace
} // namespace varenso::rtf
