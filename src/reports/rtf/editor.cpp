/*
 * Builds the window in which a model is edited: rows of tools, the text box and a status line. The
 * tools act on the box, and what they show is read back from it at a refresh, which cursor moves,
 * selections and changes of the text ask for. What a save does rests on three fields that loading
 * and starting anew set together: the path, a proposed name that forces the question, and which of
 * the program's own files may be replaced. New, Open and closing go first through the offer to
 * save, which throws `Cancelled` to stop the steps after it.
 */
#include "reports/rtf/editor.h"

#include "base/error.h"
#include "base/folders.h"
#include "base/text_file.h"
#include "reports/rtf/dialogs.h"
#include "reports/rtf/pages.h"
#include "reports/rtf/text_box.h"
#include "reports/rtf/writer.h"
#include "ui/kit/file_dialogs.h"
#include "ui/kit/message_window.h"
#include "ui/report/report_output.h"

#include <QComboBox>
#include <QFontDatabase>

namespace varenso::rtf {
namespace {

const QString fileFilters = "Texto formatado (RTF)|*.rtf|Todos|*.*";
const QString untitled = "Documento.rtf";

/// The bytes of a model, none when a file of that name is there but cannot be read, or is no regular file. A
/// missing model is an empty one.
std::optional<QByteArray> modelBytes(const QString& path) {
    // An empty array and no value tell `load` different things: the first lets Save write to this
    // path, the second makes Save ask for a name.
    if (!QFileInfo::exists(path))
        return QByteArray{};
    try {
        return readWholeFile(path);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// In points. A text may have other sizes, which `addList` shows as a placeholder.
constexpr std::array fontSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct NamedColour {
    const char* name;
    QColor colour;
};
// A colour's place here is its value in the colour lists, so "Vermelho" is 9 and the last entry
// 16. `QColor` ignores the alpha of a `QRgb`, so 0x800000 is opaque. The last entry's colour is
// invalid, which stands for no brush.
const std::array<NamedColour, 17> colours{{
    {"Petro", QRgb{0x000000}},
    {"Marron", QRgb{0x800000}},
    {"Verde", QRgb{0x008000}},
    {"Oliva", QRgb{0x808000}},
    {"Marinho", QRgb{0x000080}},
    {"Roxo", QRgb{0x800080}},
    {"Petróleo", QRgb{0x008080}},
    {"Cinza", QRgb{0x808080}},
    {"Prata", QRgb{0xC0C0C0}},
    {"Vermelho", QRgb{0xFF0000}},
    {"Lima", QRgb{0x00FF00}},
    {"Amarelo", QRgb{0xFFFF00}},
    {"Azul", QRgb{0x0000FF}},
    {"Lilás", QRgb{0xFF00FF}},
    {"Aqua", QRgb{0x00FFFF}},
    {"Branco", QRgb{0xFFFFFF}},
    {"Automático", {}},
}};

struct Alignment {
    const char* name;
    const char* iconName;
    const char* tip;
    const char* status;
    Qt::AlignmentFlag flag;
};
constexpr std::array alignments{
    Alignment{"AlignmentLeft", "format-justify-left", "Esquerda", "Alinha à esquerda", Qt::AlignLeft},
    Alignment{"AlignmentCenter", "format-justify-center", "Centro", "Alinha no Centro", Qt::AlignHCenter},
    Alignment{"AlignmentRight", "format-justify-right", "Direita", "Alinha à Direita", Qt::AlignRight},
    Alignment{"AlignmentJust", "format-justify-fill", "Justificação", "Justificação", Qt::AlignJustify},
};

// Takes the spec by value, so that the base class can be given a changed copy before the
// constructor's body runs.
WindowSpec resizable(WindowSpec spec) {
    spec.resizable = true;
    return spec;
}

Panel& newRow(Panel& panel) {
    return std::get<0>(panel.columns(1));
}

// "Save" becomes "?RTFToolSave". The tip doubles as the status text; a caller who wants another
// sets it after this has run.
void describe(Control& tool, const QString& name, const QString& tip) {
    tool.named("?RTFTool" + name).tip(tip).widget().setStatusTip(tip);
}

void addGap(Panel& row) {
    row.sameLine().add(new QWidget).setFixedWidth(4);
}

/// The three that every word processor has, whether or not they are installed here, and the installed ones.
Options fontNames() {
    // The three may be installed as well, so duplicates are dropped. That comparison heeds case,
    // unlike the sort.
    QStringList names = QFontDatabase::families() << defaultFamily << "Courier New" << "Times New Roman";
    names.sort(Qt::CaseInsensitive);
    names.removeDuplicates();
    return {names.begin(), names.end()};
}

QIcon swatch(const QColor& colour) {
    QPixmap square{14, 14};
    square.fill(colour);
    QPainter painter{&square};
    painter.setPen(Qt::darkGray);
    // `drawRect` reaches one pixel beyond the width and height it is given, hence 13 for a square
    // of 14. The frame lets white show up on a white list.
    painter.drawRect(square.rect().adjusted(0, 0, -1, -1));
    // The painter must let go of the pixmap before it is copied into the icon.
    painter.end();
    return square;
}

} // namespace

Editor::Editor(Activity& activity, WindowSpec spec)
    : Window{activity, resizable(std::move(spec))}, box_{new TextBox} {
    // Commands and paragraph tools share the first row, the fonts get the second. Their functions
    // read `box_` through `this`, so it is made in the initializer list, ahead of them all.
    Panel& commands = newRow(*this);
    addCommandTools(commands);
    addParagraphTools(commands);
    addFontTools(newRow(*this));
    add(box_, 1).setObjectName("?RTFTextBox");
    addStatusLine(newRow(*this));

    // An action that does nothing makes the tools show the state at the cursor.
    const auto follow = [this] { post([] {}); };
    // Formatting can change the text without moving the cursor, so the cursor's signal alone would
    // leave the tools out of date. With `context()` as receiver, the connections end when that
    // object goes.
    QObject::connect(box_, &QTextEdit::cursorPositionChanged, &context(), follow);
    QObject::connect(box_, &QTextEdit::selectionChanged, &context(), follow);
    QObject::connect(box_, &QTextEdit::textChanged, &context(), follow);
    // Waits for the opening, when the rows are filled and the size hint takes in all the tools.
    onOpen([this] { widget().setMinimumSize(widget().sizeHint()); });
    onCloseRequest([this] { return offerToSave(); });
}

void Editor::load(const QString& name) {
    const QString path = programFile(name);
    const std::optional<QByteArray> bytes = modelBytes(path);
    // An unreadable file empties the box too, so that the text shown before is not taken for this
    // file's.
    const Reading reading = box_->load(bytes.value_or(QByteArray{}));
    path_ = path;
    // Cleared ahead of the tests below, which may set it again. `mayReplace_` goes back as well,
    // since the window may have held a letter.
    proposedName_.reset();
    mayReplace_ = OwnFiles::Models;
    // A simplified text gets a new name in the same folder, so that the file keeps what the reader
    // dropped: "carta.v2.rtf" leads to "carta.v2 (texto).rtf".
    if (!bytes)
        saveAsNext(QFileInfo{path}.fileName());
    else if (reading.simplified)
        saveAsNext(QFileInfo{path}.completeBaseName() + " (texto).rtf");
}

// Has to come after `load`, which would clear the name and allow the models again.
void Editor::saveAsLetter(const QString& proposedName) {
    saveAsNext(proposedName);
    mayReplace_ = OwnFiles::None;
}

QTextDocument& Editor::document() const {
    return *box_->document();
}

void Editor::addCommandTools(Panel& row) {
    const Predicate hasSelection = [this] { return box_->textCursor().hasSelection(); };
    startAt(addTool(row, "New", "document-new", "Novo", [this] { return startNew(); }));
    addTool(row, "Open", "document-open", "Abrir", [this] { return openAnother(); });
    addTool(row, "Save", "document-save", "Gravar", [this] { return save(); });
    addTool(row, "Print", "document-print", "Imprimir", [this] { return print(); });
    addGap(row);
    addTool(row, "Find", "edit-find", "Localizar", [this] { return findText(activity(), *box_, false); });
    addTool(row, "FindAndReplace", "edit-find-replace", "Localiza e Troca",
            [this] { return findText(activity(), *box_, true); });
    addGap(row);
    addTool(row, "Cut", "edit-cut", "Corta", [this] { box_->cut(); }).enabledWhen(hasSelection);
    addTool(row, "Copy", "edit-copy", "Copia", [this] { box_->copy(); }).enabledWhen(hasSelection);
    addTool(row, "Paste", "edit-paste", "Cola", [this] { box_->paste(); });
    addGap(row);
    addTool(row, "Undo", "edit-undo", "Desfaz", [this] { box_->undo(); }).enabledWhen([this] {
        return document().isUndoAvailable();
    });
    addTool(row, "Redo", "edit-redo", "Refaz", [this] { box_->redo(); }).enabledWhen([this] {
        return document().isRedoAvailable();
    });
    addGap(row);
}

void Editor::addParagraphTools(Panel& row) {
    addTool(row, "Tabs", "go-last", "Tabulação", [this] { return editTabs(activity(), *box_); });
    addTool(row, "Para", "format-indent-more", "Margens do parágrafo",
            [this] { return editIndents(activity(), *box_); });
    addGap(row);
    for (const Alignment& alignment : alignments) {
        // Capturing `alignment` by reference outlasts the loop because `alignments` is static.
        const auto isOn = [this, &alignment] { return box_->alignment().testFlag(alignment.flag); };
        // The argument is ignored: pressing the alignment that is already on sets it again instead
        // of clearing it.
        const auto set = [this, &alignment](bool) { box_->setAlignment(alignment.flag); };
        addSwitch(row, alignment.name, alignment.iconName, alignment.tip, isOn, set)
            .widget()
            .setStatusTip(alignment.status);
    }
    addGap(row);

    addSwitch(
        row, "Bullets", "view-list-details", "Marcas e numeração",
        [this] { return box_->listStyle() != nullptr; },
        [this](bool on) { box_->setListStyle(on ? &listStyles.front() : nullptr); });
    // Entries count from 1: the style one past the start of `listStyles` is 2, and choosing 2
    // takes `at(1)`. Outside a list 1 is shown, the style that the button before would give.
    Options captions;
    for (const ListStyle& style : listStyles)
        captions.emplace_back(style.caption, static_cast<int>(captions.size()) + 1);
    const Binding style{
        [this] {
            // The subtraction holds only while `listStyle()` points into `listStyles`.
            return box_->listStyle() ? static_cast<int>(box_->listStyle() - listStyles.data()) + 1 : 1;
        },
        [this](const Value& number) { box_->setListStyle(&listStyles.at(std::get<int>(number) - 1)); }};
    addList(row, "BulletStyle", "Estilos das marcas", style, captions);
}

void Editor::addFontTools(Panel& row) {
    const Binding family{[this] { return familyOf(box_->currentCharFormat()); },
                         [this](const Value& name) {
                             box_->setCharacterProperty(QTextFormat::FontFamilies,
                                                        QStringList{std::get<QString>(name)});
                         }};
    QComboBox& families = addList(row, "FontName", "Fonte", family, fontNames());
    families.setStatusTip("Nome da fonte");
    // Otherwise the longest installed name would set the width of the list.
    families.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    families.setMinimumContentsLength(18);

    Options sizes;
    for (const int points : fontSizes)
        sizes.emplace_back(QString::number(points));
    // The size is shown as the default locale writes it, with a comma where that has one. The
    // entries are whole numbers, so `toInt` is enough on the way back.
    const Binding size{
        [this] { return QLocale{}.toString(pointsOf(box_->currentCharFormat())); },
        [this](const Value& points) { box_->setFontPointSize(std::get<QString>(points).toInt()); }};
    addList(row, "FontSize", "Tamanho da fonte", size, sizes);

    const Binding script{[] { return QString{"Ocidental"}; }, [](const Value&) {}};
    addList(row, "FontScript", "Caracteres da fonte", script, {"Ocidental"})
        .setStatusTip("Conj de carac. da fonte");
    addGap(row);

    // Anything heavier than Medium counts as bold, so semi-bold text shows the button down, and a
    // press makes it normal. `faceOf` draws the same limit for the pages.
    addSwitch(
        row, "Bold", "format-text-bold", "Reforçado", [this] { return box_->fontWeight() > QFont::Medium; },
        [this](bool on) { box_->setFontWeight(on ? QFont::Bold : QFont::Normal); })
        .key(QKeySequence::Bold);
    addSwitch(
        row, "Italic", "format-text-italic", "Itálico", [this] { return box_->fontItalic(); },
        [this](bool on) { box_->setFontItalic(on); })
        .key(QKeySequence::Italic);
    addSwitch(
        row, "Underline", "format-text-underline", "Sublinhado", [this] { return box_->fontUnderline(); },
        [this](bool on) { box_->setFontUnderline(on); })
        .key(QKeySequence::Underline);
    addGap(row);
    addColourList(row, "FontColor", "Cor da fonte", "format-text-color", QTextFormat::ForegroundBrush);
    addColourList(row, "FontBkColor", "Destaque", "draw-highlight", QTextFormat::BackgroundBrush);
}

void Editor::addStatusLine(Panel& row) {
    row.display("Arquivo", [this] { return QFileInfo{path_}.fileName(); }).named("?ShowFileName");
    row.sameLine().display("Linha", [this] { return box_->lineNumber(); }, "@n5").named("?ShowLineNo");
    row.sameLine()
        .display(
            "Posicão", [this] { return box_->positionInLine(); }, "@n4")
        .named("?ShowPosInLine");
    // The same flag that `save` clears and `offerToSave` tests, so the mark shows when closing
    // would ask.
    const auto mark = [this] { return QString{document().isModified() ? "Alterado" : ""}; };
    row.sameLine().display({}, mark, "@s9").named("?ShowDirty");
}

PushButton& Editor::addTool(Panel& row, const QString& name, const char* iconName, const QString& tip,
                            Action action) {
    // The first tool of a row starts it; any later one finds a widget there and stays on its line.
    if (row.host().findChild<QWidget*>())
        row.sameLine();
    // The focus goes to the text first, so that typing can go on there after the action. This
    // lambda is a coroutine whose captures live in the closure and not in the coroutine, so the
    // closure must last until the action ends.
    PushButton& tool = row.button({{}, iconName, tip}, [this, action = std::move(action)]() -> Task<> {
        box_->setFocus();
        co_await action.run();
    });
    describe(tool, name, tip);
    // Follows the font: a height of 16 pixels gives a square of 32.
    const int side = tool.widget().fontMetrics().height() * 2;
    tool.button().setFixedSize(side, side);
    return tool;
}

PushButton& Editor::addSwitch(Panel& row, const QString& name, const char* iconName, const QString& tip,
                              Predicate isOn, std::function<void(bool)> set) {
    // The new state is the opposite of what the text says at the press, not of the button's check
    // mark, which Qt flips by itself. The refresh sets the mark from the text again. `isOn` is
    // copied here and moved only below; the other way round this copy would be empty.
    PushButton& tool = addTool(row, name, iconName, tip, [isOn, set = std::move(set)] { set(!isOn()); });
    tool.button().setCheckable(true);
    onRefresh([&tool, isOn = std::move(isOn)] { tool.button().setChecked(isOn()); });
    return tool;
}

QComboBox& Editor::addList(Panel& row, const QString& name, const QString& tip, Binding binding,
                           Options options) {
    if (row.host().findChild<QWidget*>())
        row.sameLine();
    Control& list = row.dropList({}, std::move(binding), std::move(options));
    describe(list.onEdit([this] { box_->setFocus(); }), name, tip);
    // The cast relies on `dropList` making a `QComboBox`.
    auto& combo = static_cast<QComboBox&>(list.widget());
    // A file may use a font or a size that is not on offer.
    onRefresh([&list, &combo] {
        // A placeholder shows while no entry is current, so such a font is still named. Lists
        // whose values are numbers, like the colours, are passed over.
        if (const Value value = list.value(); std::holds_alternative<QString>(value))
            combo.setPlaceholderText(std::get<QString>(value));
    });
    return combo;
}

void Editor::addColourList(Panel& row, const QString& name, const QString& tip, const char* iconName,
                           int property) {
    const auto current = [this, property] {
        const QColor colour = colourOf(box_->currentCharFormat().brushProperty(property));
        // A colour outside the table gives 17, one past the last entry, and so matches none.
        return static_cast<int>(std::ranges::find(colours, colour, &NamedColour::colour) - colours.begin());
    };
    const auto choose = [this, property](const Value& index) {
        const QColor& colour = colours.at(std::get<int>(index)).colour;
        box_->setCharacterProperty(property, colour.isValid() ? QBrush{colour} : QBrush{});
    };
    Options names;
    for (const NamedColour& named : colours)
        names.emplace_back(named.name, static_cast<int>(names.size()));
    QComboBox& list = addList(row, name, tip, Binding{current, choose}, names);
    list.setMaxVisibleItems(list.count());
    // Relies on the names having been added in this same order. The entry without a colour gets
    // the tool's own icon.
    for (int index = 0; const NamedColour& named : colours)
        list.setItemIcon(index++, named.colour.isValid() ? swatch(named.colour) : icon(iconName));
}

Task<> Editor::startNew() {
    // A `Cancelled` thrown here leaves the text, its path and the proposed name as they were.
    co_await offerToSave();
    box_->load({});
    // With no path, the next Save asks for one.
    path_.clear();
    proposedName_.reset();
    mayReplace_ = OwnFiles::Models;
}

Task<> Editor::openAnother() {
    // The question comes before the choice of a file. Choosing none then keeps the text in the
    // box, even after a No.
    co_await offerToSave();
    if (const auto path =
            co_await chooseFileToOpen(activity(), {"Abrir", fileFilters, QFileInfo{path_}.path()}))
        load(*path);
}

Task<> Editor::save() {
    std::optional<QString> path = path_;
    if (path_.isEmpty() || proposedName_) {
        // The name is put in the folder of the present path: "modelos/carta.rtf" with "carta
        // (texto).rtf" proposed gives "modelos/carta (texto).rtf".
        const QString proposed = QFileInfo{path_}.dir().filePath(proposedName_.value_or(untitled));
        path = co_await chooseFileToSave(activity(), {"Gravar", fileFilters, proposed, mayReplace_});
    }
    // Returning quietly would let `offerToSave` and its callers go on and drop the unsaved text.
    if (!path)
        throw Cancelled{};
    // The fields change only after the write, so that a write that throws leaves the text marked
    // as changed and the name still to be asked for.
    writeWholeFile(*path, write(document(), box_->page()), mayReplace_);
    path_ = *path;
    proposedName_.reset();
    document().setModified(false);
}

// Returns when nothing has changed, after a save, or on No. Any other answer throws, as does a
// save without a name, so that the caller's next step is not reached.
Task<> Editor::offerToSave() {
    if (!document().isModified())
        co_return;
    const Message question{.text = "O texto foi alterado. Deseja gravá-lo?",
                           .title = title(),
                           .icon = Icon::Question,
                           .buttons = {Button::Yes, Button::No, Button::Cancel},
                           .defaultButton = Button::Yes};
    const Button answer = co_await MessageWindow(activity(), question);
    if (answer == Button::Yes)
        co_await save();
    else if (answer != Button::No)
        throw Cancelled{};
}

Task<> Editor::print() {
    PrinterSetup setup = activity().session().remembered<PrinterSetup>();
    // The pages are made once the printer is settled, from the text as it stands in the box, saved
    // or not.
    if (co_await choosePrinter(activity(), setup))
        co_await printPages(activity(), pagesOf(document(), box_->page(), title()), setup);
}

} // namespace varenso::rtf
