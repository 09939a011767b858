/*
 * Reads RTF into a text document, and anything else as plain text. Tokens go one by one to the
 * reader, which keeps the state of the current group and a stack of those around it; braces save
 * and restore that state whole. What a word or character does depends on the group's destination:
 * it fills the font, colour or list tables, or shapes the text. Characters gather in a run that is
 * inserted when their format changes, and a paragraph gets its format and list only at its end,
 * from the settings then in force. The result holds the page setup and whether something was
 * simplified.
 */
#include "reports/rtf/reader.h"

#include "base/text_file.h"
#include "reports/rtf/tokens.h"

#include <QTextCursor>
#include <QTextList>

namespace varenso::rtf {
namespace {

using Word = std::string_view;

/// What a group's contents are.
enum class Destination { Text, Fonts, Colours, Lists, ListOverrides, Numbering, Skipped, Lost };

// "pntext" and "listtext" repeat as text the mark that the list itself provides, and "nonshppict"
// repeats the picture of "shppict", so skipping these is not noted as a loss.
const std::map<Word, Destination> destinations{
    {"fonttbl", Destination::Fonts},    {"colortbl", Destination::Colours},
    {"listtable", Destination::Lists},  {"listoverridetable", Destination::ListOverrides},
    {"pn", Destination::Numbering},     {"stylesheet", Destination::Skipped},
    {"info", Destination::Skipped},     {"pntext", Destination::Skipped},
    {"listtext", Destination::Skipped}, {"nonshppict", Destination::Skipped},
    {"pict", Destination::Lost},        {"shppict", Destination::Lost},
    {"shp", Destination::Lost},         {"object", Destination::Lost},
    {"footnote", Destination::Lost},    {"header", Destination::Lost},
    {"headerf", Destination::Lost},     {"headerl", Destination::Lost},
    {"headerr", Destination::Lost},     {"footer", Destination::Lost},
    {"footerf", Destination::Lost},     {"footerl", Destination::Lost},
    {"footerr", Destination::Lost},
};

// A cell ends in a tab, so that a table row becomes one paragraph with tabs. "\line" breaks the
// line but stays in its paragraph.
const std::map<Word, QChar> namedCharacters{
    {"tab", u'\t'},     {"cell", u'\t'},     {"line", QChar::LineSeparator},
    {"~", QChar::Nbsp}, {"_", u'\u2011'},    {"bullet", u'•'},
    {"endash", u'–'},   {"emdash", u'—'},    {"lquote", u'‘'},
    {"rquote", u'’'},   {"ldblquote", u'“'}, {"rdblquote", u'”'},
};

const std::map<Word, Qt::Alignment> alignments{
    {"ql", Qt::AlignLeft}, {"qc", Qt::AlignHCenter}, {"qr", Qt::AlignRight}, {"qj", Qt::AlignJustify}};

const std::map<Word, QTextOption::TabType> tabTypes{
    {"tqc", QTextOption::CenterTab}, {"tqr", QTextOption::RightTab}, {"tqdec", QTextOption::DelimiterTab}};

const std::set<Word> underlines{"ul", "uld", "uldash", "uldb", "ulth", "ulw", "ulwave"};

/// In twips. No length in a sound file is beyond 22 inches.
constexpr int longest = 31680;
constexpr int mostTabs = 64;
// The twips of one line in "\sl": with "\slmult1", "\sl360" is a line and a half, or 150 percent.
constexpr int singleSpacing = 240;
// The number format for no number. It also stands for a list or level that the tables do not have.
constexpr int unnumbered = 255;

// Clamps before converting, so 99999 counts as 31680. The first-line indent alone passes a bound
// below 0.
double pixels(int twips, int least = 0) {
    return toPixels(std::clamp(twips, least, longest));
}

/// Control characters, and those to which a text document gives a meaning of its own, are not text.
bool isText(QChar c) {
    // The tab is a control character too, so it is let through first. A paragraph separator would
    // begin a block that the reader does not know of, and the object character stands for an
    // embedded object.
    return c == u'\t' || (c.category() != QChar::Other_Control && c != QChar::ParagraphSeparator &&
                          c != QChar::ObjectReplacementCharacter && !c.isNonCharacter());
}

struct Paragraph {
    QTextBlockFormat format;
    QTextOption::TabType nextTab = QTextOption::LeftTab;
    // From "\sl", in twips. It has no effect until "\slmult" makes it a multiple.
    int lineSpacing = 0;
    /// Its list is named by one of these: an entry of the list tables, or the older numbering's style.
    int list = 0;
    int level = 0;
    const ListStyle* numbering = nullptr;
};

/// What a group inherits from the one around it.
struct Group {
    Destination destination = Destination::Text;
    QTextCharFormat characters;
    Paragraph paragraph;
    bool hidden = false;
    /// How many characters follow a Unicode escape, for readers that don't know it.
    int fallbackLength = 1;
};

class Reader {
public:
    explicit Reader(QTextDocument& document) : cursor_{&document} {}

    Reading read(QByteArrayView bytes) {
        cursor_.beginEditBlock();
        Tokens tokens{bytes};
        // The first token is taken before the test, since the stack is empty until the first brace
        // opens. Reading stops when that brace's group closes, and what follows it is ignored.
        Token token = tokens.next();
        do {
            take(token);
            token = tokens.next();
        } while (token.kind != Token::Kind::End && !outer_.empty());
        // The last paragraph may lack its "\par". The closing braces have restored the outermost
        // settings by now, so those of the last character are used.
        if (paragraphOpen_ || !run_.isEmpty())
            endParagraph(runGroup_);
        cursor_.endEditBlock();

        const QSize area = reading_.page.textArea();
        // Lengths are clamped one by one, but margins can still eat up the paper. A text area
        // under two default tabs either way gives up the file's page for the default one.
        if (std::min(area.width(), area.height()) < 2 * defaultTab)
            reading_.page = {};
        return reading_;
    }

private:
    void take(const Token& token) {
        const bool isBrace = token.kind == Token::Kind::Open || token.kind == Token::Kind::Close;
        // A fallback does not reach beyond its group, so a brace ends the count even when
        // characters are still due.
        fallbackLeft_ = isBrace ? 0 : fallbackLeft_;
        if (fallbackLeft_ > 0) {
            --fallbackLeft_;
            return;
        }
        // True for just the one token after "\*".
        const bool starred = std::exchange(afterStar_, token.word == "*");
        // Braces are followed even inside a skipped group, or its end would not be found.
        if (token.kind == Token::Kind::Open)
            outer_.push_back(group_);
        else if (token.kind == Token::Kind::Close)
            closeGroup();
        else if (group_.destination == Destination::Skipped)
            return;
        else if (token.kind == Token::Kind::Character)
            takeCharacter(token.character);
        else if (!enterDestination(token.word, starred))
            takeWord(token.word, token.number.value_or(1));
    }

    void closeGroup() {
        // The stack cannot be empty here: the bytes begin with a brace, and `read` stops as soon
        // as the stack runs out. What was set inside the group goes with it, except the older
        // numbering, whose words stand in a group of their own within the paragraph they number.
        const Group closed = std::exchange(group_, outer_.back());
        outer_.pop_back();
        if (closed.destination == Destination::Numbering)
            group_.paragraph.numbering = closed.paragraph.numbering;
    }

    /// A star before a word says that its group may be skipped by those who don't know it.
    bool enterDestination(Word word, bool starred) {
        // An unknown word without a star is left to `takeWord` and the group goes on as it was;
        // after a star it makes the group a skipped one.
        const auto known = destinations.find(word);
        if (known == destinations.end() && !starred)
            return false;
        const Destination entered = known == destinations.end() ? Destination::Skipped : known->second;
        // Noted here because the group is from now on skipped like any other, and its contents are
        // not looked at.
        reading_.simplified |= entered == Destination::Lost;
        group_.destination = entered == Destination::Lost ? Destination::Skipped : entered;
        return true;
    }

    void takeCharacter(QChar c) {
        if (!isText(c))
            return;
        // In the font table the characters up to ";" make the name. In the colour table ";" ends
        // an entry, even one without components: "{\colortbl;\red255;}" gives an invalid colour 0
        // and red as 1.
        if (group_.destination == Destination::Text && !group_.hidden)
            append(c);
        else if (group_.destination == Destination::Fonts && c != u';')
            fonts_[font_] += c;
        else if (group_.destination == Destination::Colours && c == u';')
            colours_ << std::exchange(colour_, {});
    }

    void takeWord(Word word, int number) {
        if (word == "u") {
            // The number is a signed 16-bit one, so higher characters come as negatives: -3913
            // becomes 61623, which is U+F0B7.
            takeCharacter(QChar{static_cast<char16_t>(number)});
            fallbackLeft_ = group_.fallbackLength;
        } else if (word == "uc") {
            group_.fallbackLength = number;
        } else if (group_.destination == Destination::Text) {
            // The four look for different words, and one that none of them knows has no effect.
            // Only the page's lengths are clamped here, since an indent may be below 0.
            takeTextWord(word);
            takeCharacterWord(word, number);
            takeParagraphWord(word, number);
            takePageWord(word, std::clamp(number, 0, longest));
        } else {
            takeTableWord(word, number);
        }
    }

    // List formats pass through two tables. In the list table the "\levelnfc" numbers gather until
    // "\listid" files them under its id; in the override table "\listid" fetches them and "\ls"
    // files them under the number that paragraphs use. If id 7 has the formats 23 and 0,
    // "\listid7\ls1" makes them the levels 0 and 1 of list 1.
    void takeTableWord(Word word, int number) {
        // Components come as separate words, and those not yet given count as 0.
        const QRgb rgb = colour_.isValid() ? colour_.rgb() : 0;
        if (word == "f" && group_.destination == Destination::Fonts)
            fonts_[font_ = number].clear();
        else if (word == "red")
            colour_ = qRgb(number, qGreen(rgb), qBlue(rgb));
        else if (word == "green")
            colour_ = qRgb(qRed(rgb), number, qBlue(rgb));
        else if (word == "blue")
            colour_ = qRgb(qRed(rgb), qGreen(rgb), number);
        else if (word == "levelnfc")
            levels_ << number;
        else if (word == "listid" && group_.destination == Destination::Lists)
            levelsById_[number] = std::exchange(levels_, {});
        else if (word == "listid")
            levels_ = levelsById_.value(number);
        else if (word == "ls")
            levelsByList_[number] = levels_;
        else if (const auto style = std::ranges::find(listStyles, word, &ListStyle::numberingWord);
                 style != listStyles.end())
            group_.paragraph.numbering = &*style;
    }

    void takeTextWord(Word word) {
        // "\par" and "\row" end a paragraph even when it is empty, "\sect" only one that has
        // begun.
        if (word == "par" || word == "row" || (word == "sect" && paragraphOpen_))
            endParagraph(group_);
        else if (word == "page")
            breakPage();
        else if (namedCharacters.contains(word))
            takeCharacter(namedCharacters.at(word));
        // The text of a table is kept but not the table, so the first cell already counts as a
        // loss.
        reading_.simplified |= word == "cell";
    }

    // A word without a number comes as 1, so "\b" turns bold on and "\b0" off. Sizes are in half
    // points, "\fs24" being 12, and are held between 1 and 400 points. A font number without a
    // name in the table leaves the font as it is.
    void takeCharacterWord(Word word, int number) {
        QTextCharFormat& format = group_.characters;
        if (word == "plain") {
            format = {};
            group_.hidden = false;
        } else if (word == "deff")
            defaultFont_ = number;
        else if (word == "f" && !family(number).isEmpty())
            format.setFontFamilies({family(number)});
        else if (word == "fs")
            format.setFontPointSize(std::clamp(number, 2, 800) / 2.0);
        else if (word == "b")
            format.setFontWeight(number ? QFont::Bold : QFont::Normal);
        else if (word == "i")
            format.setFontItalic(number);
        else if (word == "ulnone" || underlines.contains(word))
            format.setFontUnderline(number && word != "ulnone");
        else if (word == "cf")
            format.setForeground(brush(number));
        else if (word == "highlight" || word == "chcbpat" || word == "cb")
            format.setBackground(number ? brush(number) : QBrush{});
        else if (word == "v")
            group_.hidden = number;
    }

    // "\pard" drops everything at once, the list and a waiting tab type included. A tab type holds
    // for the next "\tx" alone. "\slmult" uses the "\sl" before it; a negative "\sl" is clamped to
    // 0 and then changes nothing.
    void takeParagraphWord(Word word, int number) {
        Paragraph& paragraph = group_.paragraph;
        QTextBlockFormat& format = paragraph.format;
        if (word == "pard")
            paragraph = {};
        else if (alignments.contains(word))
            format.setAlignment(alignments.at(word));
        else if (word == "li")
            format.setLeftMargin(pixels(number));
        else if (word == "ri")
            format.setRightMargin(pixels(number));
        else if (word == "fi")
            format.setTextIndent(pixels(number, -longest));
        else if (word == "sb")
            format.setTopMargin(pixels(number));
        else if (word == "sa")
            format.setBottomMargin(pixels(number));
        else if (word == "sl")
            paragraph.lineSpacing = std::clamp(number, 0, longest);
        else if (word == "slmult" && number && paragraph.lineSpacing)
            format.setLineHeight(100.0 * paragraph.lineSpacing / singleSpacing,
                                 QTextBlockFormat::ProportionalHeight);
        else if (word == "pagebb" && number)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        else if (tabTypes.contains(word))
            paragraph.nextTab = tabTypes.at(word);
        else if (word == "tx" && format.tabPositions().size() < mostTabs)
            format.setTabPositions(format.tabPositions() << QTextOption::Tab{
                                       pixels(number), std::exchange(paragraph.nextTab, {}), u','});
        else if (word == "ls")
            paragraph.list = number;
        else if (word == "ilvl")
            paragraph.level = number;
    }

    void takePageWord(Word word, int twips) {
        PageSetup& page = reading_.page;
        if (word == "paperw")
            page.paper.setWidth(twips);
        else if (word == "paperh")
            page.paper.setHeight(twips);
        else if (word == "margl")
            page.margins.setLeft(twips);
        else if (word == "margt")
            page.margins.setTop(twips);
        else if (word == "margr")
            page.margins.setRight(twips);
        else if (word == "margb")
            page.margins.setBottom(twips);
    }

    QString family(int font) const { return fonts_.value(font).trimmed(); }

    // An index outside the table and an entry without components both give an empty brush.
    QBrush brush(int index) const {
        const QColor colour = colours_.value(index);
        return colour.isValid() ? QBrush{colour} : QBrush{};
    }

    // "\deff" comes before the font table, when its font has no name yet, so the default is filled
    // in only as text is inserted.
    QTextCharFormat completed(QTextCharFormat format) const {
        if (!format.hasProperty(QTextFormat::FontFamilies) && !family(defaultFont_).isEmpty())
            format.setFontFamilies({family(defaultFont_)});
        return format;
    }

    /// Characters are gathered into runs, because inserting them one by one is slow.
    void append(QChar c) {
        // The old run has to go in before `runGroup_` is replaced, because it is inserted with
        // that group's format.
        if (group_.characters != runGroup_.characters)
            endRun();
        openParagraph();
        runGroup_ = group_;
        run_ += c;
    }

    void endRun() {
        if (!run_.isEmpty())
            cursor_.insertText(std::exchange(run_, {}), completed(runGroup_.characters));
    }

    /// A paragraph is begun only when it gets something, so that the file's last "\par" adds no empty one.
    void openParagraph() {
        // The document already has a first block, so the first paragraph inserts none. Later ones
        // pass an empty format, or they would inherit that of the paragraph before.
        if (!std::exchange(paragraphOpen_, true) && !std::exchange(atFirstParagraph_, false))
            cursor_.insertBlock(QTextBlockFormat{});
    }

    void breakPage() {
        if (paragraphOpen_)
            endParagraph(group_);
        // Waits for the next paragraph, whose format carries the break. Two "\page" in a row make
        // one break.
        pageBroken_ = true;
    }

    void endParagraph(const Group& group) {
        // Gives a paragraph without text a block of its own.
        openParagraph();
        endRun();
        QTextBlockFormat format = group.paragraph.format;
        const ListStyle* style = listStyleOf(group.paragraph);
        // In a list the room for the mark comes off the margin, and a margin narrower than the
        // mark becomes 0.
        if (style)
            format.setLeftMargin(std::max(format.leftMargin() - toPixels(markWidth), 0.0));
        // A first line may not start left of the text area: a margin of 360 twips with an indent
        // of -720 keeps only -360 of it.
        format.setTextIndent(style ? 0 : std::max(format.textIndent(), -format.leftMargin()));
        if (std::exchange(pageBroken_, false))
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // Has to come before the list is joined: membership is part of the block's format, and
        // setting that afterwards would undo it.
        cursor_.setBlockFormat(format);
        // An empty paragraph takes its height from this format, and a list item the font of its
        // mark.
        cursor_.setBlockCharFormat(completed(group.characters));
        if (style)
            joinList(group.paragraph, *style);
        else
            lists_.erase({0, 0}); // The older numbering starts again after a plain paragraph.
        paragraphOpen_ = false;
    }

    const ListStyle* listStyleOf(const Paragraph& paragraph) const {
        // The list tables count first and the older numbering only where they give no number; with
        // neither, the result is null and the paragraph is plain. A number format that
        // `listStyles` lacks becomes its second style.
        const int format = levelsByList_.value(paragraph.list).value(paragraph.level, unnumbered);
        if (format == unnumbered)
            return paragraph.numbering;
        const auto found = std::ranges::find(listStyles, format, &ListStyle::numberFormat);
        return found == listStyles.end() ? &listStyles[1] : &*found;
    }

    void joinList(const Paragraph& paragraph, const ListStyle& style) {
        // One list for each pair of list and level, so that numbers go on after paragraphs in
        // between. A change of style begins a new list, which takes the old one's place here.
        QTextList*& list = lists_[{paragraph.list, paragraph.level}];
        if (list && list->format().style() == style.style)
            list->add(cursor_.block());
        else
            list = cursor_.createList(style.style);
    }

    QTextCursor cursor_;
    Reading reading_;

    Group group_;
    // The states of the groups around the current one, innermost last.
    std::vector<Group> outer_;
    bool afterStar_ = false;
    int fallbackLeft_ = 0;

    QHash<int, QString> fonts_;
    int font_ = 0;
    int defaultFont_ = 0;
    QList<QColor> colours_;
    QColor colour_;
    /// The number formats of a list's levels.
    QList<int> levels_;
    QHash<int, QList<int>> levelsById_, levelsByList_;
    std::map<std::pair<int, int>, QTextList*> lists_;

    QString run_;
    // The state at the last character taken, which may differ from `group_` once a brace has
    // closed.
    Group runGroup_;
    bool atFirstParagraph_ = true;
    bool paragraphOpen_ = false;
    bool pageBroken_ = false;
};

} // namespace

Reading read(QByteArrayView bytes, QTextDocument& document) {
    reset(document);
    if (bytes.startsWith("{\\rtf"))
        return Reader{document}.read(bytes);
    // Carriage returns are control characters and are dropped, while each line feed begins a new
    // block.
    QTextCursor{&document}.insertText(
        decodeText(bytes).removeIf([](QChar c) { return c != u'\n' && !isText(c); }));
    // Saving would turn plain text into RTF, so it counts as simplified and the editor asks for a
    // new name. No bytes, as from a missing file, do not count, and Save can write to that path.
    return {.simplified = !bytes.isEmpty()};
}

} // namespace varenso::rtf
