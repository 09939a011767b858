/*
 * Turns marked-up help into a formatted QTextDocument. write splits the text into lines and Writer
 * takes each apart into words; the tags at a word's start change the current format or open a
 * paragraph, and the rest is inserted in that format. Paragraphs are opened late, by the first
 * thing that needs one, so a bullet or heading can choose the paragraph's format. An unknown tag
 * throws, leaving what was written before it in the document.
 */
#include "ui/help/quick_help_markup.h"

#include "base/error.h"
#include "base/text.h"

#include <QTextCursor>
#include <QTextDocument>

namespace varenso::markup {
namespace {

constexpr int tagLength = 4;
// Counts the tags as well: a word that begins with two tags keeps at most 41 characters of its
// text.
constexpr int longestWord = 49;
constexpr int bulletIndent = 20;

// The first three must stay red, green and blue, because the editor gives its captions by
// position.
constexpr ColourTag colourTags[] = {
    {"<cr>", 0xFF0000, "Vermelho"}, {"<cg>", 0x008000, "Verde"},    {"<cb>", 0x0000FF, "Azul"},
    {"<cm>", 0x800000, "Marrom"},   {"<co>", 0x808000, "Oliva"},    {"<cn>", 0x000080, "Marinho"},
    {"<cp>", 0x800080, "Púrpura"},  {"<ct>", 0x008080, "Petróleo"}, {"<cs>", 0xC0C0C0, "Prata"},
    {"<cl>", 0x00FF00, "Lima"},     {"<cy>", 0xFFFF00, "Amarelo"},  {"<cf>", 0xFF00FF, "Fúcsia"},
    {"<ca>", 0x00FFFF, "Água"},     {"<cw>", 0xFFFFFF, "Branco"},
};

constexpr FontTag fontTags[] = {{"<f1>", "Arial"},
                                {"<f2>", "Courier"},
                                {"<f3>", "Ms Sans Serif"},
                                {"<f4>", "Times New Roman"},
                                {"<f5>", "Wingdings"}};

// The first font of the table is the one used where no tag says otherwise.
QTextCharFormat plainFormat() {
    QTextCharFormat format;
    format.setFontFamilies({fontTags[0].family});
    return format;
}

/// Writes word by word. What a tag sets holds until the end of its line.
class Writer {
public:
    explicit Writer(QTextDocument& document) : cursor_{&document} {}

    void line(const QString& text) {
        ++lineNumber_;
        // Ends the line before and also sets the plain format, which a new Writer does not have
        // yet.
        endBlock();
        // An empty line becomes an empty paragraph. A line with nothing but style or colour tags
        // makes none, since no text opens it.
        if (text.trimmed().isEmpty())
            return openBlock();
        for (const QString& each : text.split(u' ', Qt::SkipEmptyParts))
            word(each.left(longestWord));
    }

private:
    void word(QString text) {
        styled_ = false;
        bool isRule = false;
        // Takes off the tags one by one. "<cr><fb>Atenção" sets red, then bold, and leaves
        // "Atenção" to be put; a "<" without ">" three places on is plain text.
        for (; text.size() >= tagLength && text[0] == u'<' && text[3] == u'>'; text.remove(0, tagLength)) {
            const QString tag = text.left(tagLength).toLower();
            if (tag == u"<ln>")
                isRule = true;
            else
                apply(tag);
        }
        if (isRule)
            rule();
        else if (!text.isEmpty())
            put(text);
    }

    void apply(const QString& tag) {
        if (const auto* colour = std::ranges::find(colourTags, tag, &ColourTag::tag);
            colour != std::end(colourTags))
            format_.setForeground(QColor{colour->rgb});
        else if (const auto* font = std::ranges::find(fontTags, tag, &FontTag::tag);
                 font != std::end(fontTags))
            format_.setFontFamilies({font->family});
        else if (tag == u"<fb>")
            style().setFontWeight(QFont::Bold);
        else if (tag == u"<fi>")
            style().setFontItalic(true);
        else if (tag == u"<fu>")
            style().setFontUnderline(true);
        else if (tag == u"<-->")
            format_ = plainFormat();
        else if (tag == u"<hd>")
            header();
        else if (tag[1] == u'b')
            bullet(isDigit(tag[2]) ? tag[2].digitValue() : 0);
        else
            throw Error::refusal(QString{"Não é possível reconhecer o código %1| na linha %2."}.arg(
                                     tag.toUpper(), QString::number(lineNumber_)),
                                 "Erro na Ajuda");
    }

    /// The styles of one word add up, and take the place of an earlier word's.
    QTextCharFormat& style() {
        // The first style tag of a word clears all three styles, later ones add to it. "<fb><fi>a"
        // is bold and italic, while in "<fb>a <fi>b" the b is only italic. A word without style
        // tags keeps the styles before it.
        if (!std::exchange(styled_, true)) {
            format_.setFontWeight(QFont::Normal);
            format_.setFontItalic(false);
            format_.setFontUnderline(false);
        }
        return format_;
    }

    void bullet(int number) {
        constexpr char16_t disc = u'●';
        constexpr char16_t discWithOne = u'❶';
        // The numbered discs follow one another in Unicode, so 3 gives the character two after the
        // first.
        const QString mark{QChar{number == 0 ? disc : static_cast<char16_t>(discWithOne + number - 1)}};
        // A line that begins with a bullet goes on under its text.
        QTextBlockFormat hanging;
        hanging.setLeftMargin(bulletIndent);
        hanging.setTextIndent(-bulletIndent);
        hanging.setTabPositions({{bulletIndent, QTextOption::LeftTab}});
        // Read before openBlock, which marks the line as open. Within an open line that call
        // changes nothing, and the mark stands between spaces instead of before a tab.
        const bool beginsLine = !isOpen_;
        openBlock(hanging);
        cursor_.insertText(beginsLine ? mark + u'\t' : u' ' + mark + u' ', plainFormat());
        followsWord_ = false;
    }

    void header() {
        QTextBlockFormat band;
        band.setAlignment(Qt::AlignHCenter);
        band.setBackground(Qt::yellow);
        // Makes openBlock start a new paragraph even when the line already has text.
        isOpen_ = false;
        openBlock(band);
        isHeader_ = true;
    }

    void rule() {
        QTextBlockFormat ruled;
        ruled.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                          QTextLength{QTextLength::PercentageLength, 100});
        endBlock();
        openBlock(ruled);
        // Closes the ruled paragraph, so "a <ln> b" gives three, and the b begins in the plain
        // format.
        endBlock();
    }

    void put(const QString& text) {
        openBlock();
        QTextCharFormat format = format_;
        // With a default font of 10 points a heading gets 15.
        if (isHeader_)
            format.setFontPointSize(cursor_.document()->defaultFont().pointSizeF() * 1.5);
        // The space before an underlined word takes the format of the text before it, so the line
        // does not begin under the gap. Between two underlined words it is thus underlined.
        if (std::exchange(followsWord_, true))
            cursor_.insertText(" ", format.fontUnderline() ? cursor_.charFormat() : format);
        cursor_.insertText(text, format);
    }

    void openBlock(QTextBlockFormat format = {}) {
        if (std::exchange(isOpen_, true))
            return;
        format.setBottomMargin(3);
        // A new document already holds one empty block. The first paragraph formats that one, as
        // inserting another would leave a blank line on top.
        std::exchange(isFirst_, false) ? cursor_.setBlockFormat(format)
                                       : cursor_.insertBlock(format, plainFormat());
        followsWord_ = false;
    }

    void endBlock() {
        isOpen_ = isHeader_ = followsWord_ = false;
        format_ = plainFormat();
    }

    QTextCursor cursor_;
    QTextCharFormat format_;
    int lineNumber_ = 0;
    bool isFirst_ = true;
    bool isOpen_ = false;
    bool isHeader_ = false;
    bool followsWord_ = false;
    bool styled_ = false;
};

} // namespace

std::span<const ColourTag> colours() {
    return colourTags;
}

std::span<const FontTag> fonts() {
    return fontTags;
}

void write(const QString& markedUp, QTextDocument& document) {
    Writer writer{document};
    // Carriage returns are removed first, so both kinds of line ending split alike.
    for (const QString& line : clipped(markedUp).remove(u'\r').split(u'\n'))
        writer.line(line);
}

} // namespace varenso::markup
