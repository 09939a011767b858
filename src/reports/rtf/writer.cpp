/*
 * Writes a document as RTF in one pass over its paragraphs. While the body is built, fonts,
 * colours and lists join the tables of Writer, and the body refers to them by their places there;
 * the tables are then written out in front of it. Text goes through escaped(), which leaves
 * nothing but ASCII. A Writer serves one document, since its tables keep what they have gathered.
 */
#include "reports/rtf/writer.h"

#include "base/code_page.h"

#include <QTextList>

namespace varenso::rtf {
namespace {

// Nothing ends the word here. What follows must begin with a backslash, a brace, a semicolon or a
// space, or it could be read as part of the name or the number.
QByteArray word(const char* name, qsizetype number) {
    return '\\' + (name + QByteArray::number(number));
}

QByteArray wordIf(bool condition, const char* name) {
    return condition ? '\\' + QByteArray{name} : QByteArray{};
}

QByteArray escaped(QChar c) {
    if (c == u'\\' || c == u'{' || c == u'}')
        return {'\\' + QByteArray{1, c.toLatin1()}};
    if (c == u'\t')
        return "\\tab ";
    if (c == QChar::LineSeparator)
        return "\\line ";
    // A tab is a control character too, so it has to be dealt with before this. The object
    // replacement character stands for a picture or the like, which is not written.
    if (c.category() == QChar::Other_Control || c == QChar::ObjectReplacementCharacter)
        return {};
    if (c.unicode() < 0x80)
        return {1, c.toLatin1()};
    // ASCII is done with by now, so the byte has two hex digits: "é" becomes \'e9.
    if (const auto byte = cp1252::byteOf(c))
        return "\\'" + QByteArray::number(*byte, 16);
    return word("u", static_cast<qint16>(c.unicode())) + "\\'3f";
}

QByteArray escaped(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text)
        bytes += escaped(c);
    return bytes;
}

/// An entry's place in one of the file's tables, which it joins when it is new.
template <class T>
qsizetype placeIn(QList<T>& table, const T& entry) {
    // The table only grows at its end, so a place already written into the body stays right.
    if (!table.contains(entry))
        table << entry;
    return table.indexOf(entry);
}

QByteArray alignmentWord(Qt::Alignment alignment) {
    return alignment & Qt::AlignJustify   ? "\\qj"
           : alignment & Qt::AlignHCenter ? "\\qc"
           : alignment & Qt::AlignRight   ? "\\qr"
                                          : "\\ql";
}

QByteArray tabWords(const QTextBlockFormat& format) {
    QByteArray words;
    // The kind of a tab stop goes before its position, and a left one has no word for it: a right
    // tab at 96 pixels gives \tqr\tx1440.
    for (const QTextOption::Tab& tab : format.tabPositions())
        words += wordIf(tab.type == QTextOption::CenterTab, "tqc") +
                 wordIf(tab.type == QTextOption::RightTab, "tqr") +
                 wordIf(tab.type == QTextOption::DelimiterTab, "tqdec") + word("tx", toTwips(tab.position));
    return words;
}

QByteArray spacingWords(const QTextBlockFormat& format) {
    QByteArray words = word("sb", toTwips(format.topMargin())) + word("sa", toTwips(format.bottomMargin()));
    // With \slmult1, 240 is single spacing, hence 2.4 for each percent: 150% gives \sl360. Other
    // kinds of line height are not written.
    if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight)
        words += word("sl", qRound(format.lineHeight() * 2.4)) + "\\slmult1";
    return words + wordIf(format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore, "pagebb");
}

QByteArray pageWords(const PageSetup& page) {
    return word("paperw", page.paper.width()) + word("paperh", page.paper.height()) +
           word("margl", page.margins.left()) + word("margr", page.margins.right()) +
           word("margt", page.margins.top()) + word("margb", page.margins.bottom()) +
           wordIf(page.paper.width() > page.paper.height(), "landscape") + word("deftab", defaultTab);
}

class Writer {
public:
    QByteArray write(const QTextDocument& document, const PageSetup& page) {
        // The body comes first, because it fills the tables.
        QByteArray body;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            body += paragraph(block);
        // \deff0 points at the first entry of fonts_, and \ansicpg1252 tells how to read the bytes
        // that escaped() writes.
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046\\uc1\r\n" + fontTable() + colourTable() +
               listTables() + pageWords(page) + "\r\n" + body + "}\r\n";
    }

private:
    QByteArray paragraph(const QTextBlock& block) {
        const QTextBlockFormat format = block.blockFormat();
        const QTextList* list = block.textList();
        // Both words clear what the paragraph before has set, so each paragraph states its formats
        // in full.
        QByteArray bytes = "\\pard\\plain" + alignmentWord(format.alignment());
        // Lists are told apart by address, so two lists of one style keep separate numbering.
        // Their ids count from 1.
        if (list)
            bytes += word("ls", placeIn(lists_, list) + 1) + "\\ilvl0";
        // The mark hangs to the left of the text: an item without a margin gets \li480 and
        // \fi-480.
        bytes += word("li", leftIndentOf(block)) + word("ri", toTwips(format.rightMargin())) +
                 word("fi", list ? -markWidth : toTwips(format.textIndent())) + spacingWords(format) +
                 tabWords(format);
        // The mark as text is for programs that do not know list tables; the others ignore this
        // group.
        if (list)
            bytes += "{\\listtext " + escaped(markOf(block)) + "\\tab}";
        // The braces end a run's formats with the run.
        for (auto run = block.begin(); !run.atEnd(); ++run)
            bytes += '{' + characterWords(run.fragment().charFormat()) + escaped(run.fragment().text()) + '}';
        // Outside the groups, these formats belong to the paragraph mark, so even an empty
        // paragraph keeps its font and size.
        return bytes + characterWords(block.charFormat()) + "\\par\r\n";
    }

    QByteArray characterWords(const QTextCharFormat& format) {
        // Sizes are in half points, so 10.5 gives \fs21. The space at the end keeps text that
        // begins with a digit apart from the last number.
        return word("f", placeIn(fonts_, familyOf(format))) + word("fs", qRound(2 * pointsOf(format))) +
               wordIf(format.fontWeight() > QFont::Medium, "b") + wordIf(format.fontItalic(), "i") +
               wordIf(format.fontUnderline(), "ul") + colourWord("cf", format.foreground()) +
               colourWord("highlight", format.background()) + ' ';
    }

    QByteArray colourWord(const char* name, const QBrush& brush) {
        const QColor colour = colourOf(brush);
        // Place 0 in the file is the automatic colour, so the first of colours_ is 1. An automatic
        // colour needs no word, as \plain has already set it.
        return colour.isValid() ? word(name, placeIn(colours_, colour.rgb()) + 1) : QByteArray{};
    }

    QByteArray fontTable() const {
        QByteArray table = "{\\fonttbl";
        for (qsizetype font = 0; font < fonts_.size(); ++font)
            table += '{' + word("f", font) + "\\fnil\\fcharset0 " + escaped(fonts_[font]) + ";}";
        return table + "}\r\n";
    }

    /// Its first, empty entry is the automatic colour.
    QByteArray colourTable() const {
        QByteArray table = "{\\colortbl;";
        for (const QRgb rgb : colours_)
            table += word("red", qRed(rgb)) + word("green", qGreen(rgb)) + word("blue", qBlue(rgb)) + ';';
        return table + "}\r\n";
    }

    QByteArray listTables() const {
        if (lists_.isEmpty())
            return {};
        QByteArray lists, overrides;
        for (qsizetype id = 1; id <= lists_.size(); ++id) {
            const ListStyle& style = styleOf(*lists_[id - 1]);
            // The first byte of \leveltext is its length. A bullet is one character; a number is
            // two, the placeholder \'00 and a full stop, and \levelnumbers says that the
            // placeholder comes first.
            const char* mark = style.style == QTextListFormat::ListDisc
                                   ? R"({\leveltext\'01\u8226 ?;}{\levelnumbers;})"
                                   : R"({\leveltext\'02\'00.;}{\levelnumbers\'01;})";
            // List, override and \ls share one id, so \ls2 in the body leads to the second entry
            // of lists_.
            lists += "{\\list" + word("listtemplateid", id) + "{\\listlevel" +
                     word("levelnfc", style.numberFormat) + R"(\leveljc0\levelstartat1\levelfollow0)" + mark +
                     word("fi", -markWidth) + word("li", markWidth) + '}' + word("listid", id) + '}';
            overrides +=
                "{\\listoverride" + word("listid", id) + "\\listoverridecount0" + word("ls", id) + '}';
        }
        return "{\\*\\listtable" + lists + "}\r\n{\\*\\listoverridetable" + overrides + "}\r\n";
    }

    // The default family comes first, which makes it font 0.
    QList<QString> fonts_{defaultFamily};
    QList<QRgb> colours_;
    // Borrowed from the document, which must stay unchanged while it is written.
    QList<const QTextList*> lists_;
};

} // namespace

QByteArray write(const QTextDocument& document, const PageSetup& page) {
    return Writer{}.write(document, page);
}

} // namespace varenso::rtf
