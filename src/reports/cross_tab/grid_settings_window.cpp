/*
 * Lets the user edit the grid settings of one report and keeps them in an INI file under the
 * report's name. `keysOf` ties each key of the file to a variable through a `Binding`, and both
 * `load` and `save` walk that list. The controls on the three tabs are bound to the same
 * `GridSettings` object, so nothing is copied back when the window closes. `askGridSettings` owns
 * that object and the chosen kind of text, and both must outlive the window, whose closures refer
 * to them.
 */
#include "reports/cross_tab/grid_settings_window.h"

#include "base/ini_file.h"
#include "ui/kit/window.h"

namespace varenso {
namespace {

const QString settingsFile = ".\\GRADES.INI";

/// In the order of `GridText`.
constexpr std::array<const char*, gridTextKinds> kindNames{"Título da linha",
                                                           "Total da linha",
                                                           "Rótulo dos totais das linhas",
                                                           "Cabeçalho dos totais das linhas",
                                                           "Cabeçalho dos títulos das linhas",
                                                           "Cabeçalho da coluna",
                                                           "Total da coluna",
                                                           "Título da linha de totais",
                                                           "Título do relatório",
                                                           "Valor",
                                                           "Percentual",
                                                           "Rótulo após o valor",
                                                           "Total geral",
                                                           "Célula vazia",
                                                           "Célula abaixo do mínimo"};

bool isAmong(GridText kind, std::initializer_list<GridText> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

// These are the kinds for which the table writer takes the words from the settings. `TotalLabel`
// is left out because a total's label prints the text of `Label`, merely in a look of its own.
bool hasOwnText(GridText kind) {
    using enum GridText;
    return isAmong(kind, {RowTotalHeading, TotalsLine, Label, Empty, Replacement});
}

// These are the kinds whose text passes through a picture when the table is written. A kind that
// starts or stops using one there has to be changed here too.
bool hasPicture(GridText kind) {
    using enum GridText;
    return isAmong(kind, {RowTitle, RowTotal, ColumnHeading, ColumnTotal, Value, Share, GrandTotal});
}

/// A variable as controls and the file see it: an enumeration is its number.
template <class T>
Binding bound(T& variable) {
    // Both forms refer to the variable itself, which must outlive the binding. An enumeration is
    // stored by position, so reordering its members changes the meaning of files already saved.
    if constexpr (std::is_enum_v<T>)
        return {[&variable] { return static_cast<int>(variable); },
                [&variable](const Value& value) { variable = static_cast<T>(std::get<int>(value)); }};
    else
        return variable;
}

/// The values of an enumeration, by their names in its order.
Options numbered(const auto& names) {
    // The size before each addition is the number of the name being added: the first gets 0, the
    // second 1. Names must therefore stand in the order of the enumeration they describe.
    Options options;
    for (const char* name : names)
        options.emplace_back(name, static_cast<int>(options.size()));
    return options;
}

// A braced list cannot be deduced by the overload above; wrapped in a span, it can be passed on to
// it.
Options numbered(std::initializer_list<const char*> names) {
    return numbered(std::span{names});
}

/// Every setting, under its key in the file.
std::vector<std::pair<QString, Binding>> keysOf(GridSettings& settings) {
    // The bindings refer to `settings`, which must outlive the list. The order is the same for any
    // object passed in, and `save` depends on that when it pairs two lists by position. Renaming a
    // key makes `load` miss the values stored under the old name.
    std::vector<std::pair<QString, Binding>> keys{{"Statistic", bound(settings.statistic)},
                                                  {"Share", bound(settings.share)},
                                                  {"ValueWithShare", settings.valueWithShare},
                                                  {"MinimumCount", settings.minimumCount},
                                                  {"WithheldTotal", settings.withheldTotal},
                                                  {"EmptyAsValue", settings.emptyAsValue},
                                                  {"RowTotals", settings.rowTotals},
                                                  {"ColumnTotals", settings.columnTotals},
                                                  {"GrandTotal", settings.grandTotal},
                                                  {"RowsByTotal", settings.rowOrder.byTotal},
                                                  {"RowsDescending", settings.rowOrder.descending},
                                                  {"ColumnsByTotal", settings.columnOrder.byTotal},
                                                  {"ColumnsDescending", settings.columnOrder.descending},
                                                  {"TypeScale", settings.typeScale},
                                                  {"SpaceScale", settings.spaceScale},
                                                  {"LabelGap", settings.labelGap},
                                                  {"TitleGap", settings.titleGap},
                                                  {"Sheet", bound(settings.sheet)},
                                                  {"Landscape", settings.landscape},
                                                  {"LeftMargin", settings.leftMargin},
                                                  {"RightMargin", settings.rightMargin},
                                                  {"HeaderGap", settings.headerGap},
                                                  {"BottomReserve", settings.bottomReserve},
                                                  {"FooterGap", settings.footerGap},
                                                  {"ShrinkToWidth", settings.shrinkToWidth},
                                                  {"ShrinkToHeight", settings.shrinkToHeight},
                                                  {"Tray", bound(settings.tray)},
                                                  {"Copies", settings.copies},
                                                  {"Preview", settings.preview}};
    // Looks are numbered from 1 in the order of `GridText`: `Value`, at position 9, has keys such
    // as Text10.Points. A kind inserted before it would shift its keys and hand its stored look to
    // another kind, so new kinds belong at the end.
    for (int number = 0; GridLook & look : settings.looks) {
        const QString kind = QString{"Text%1."}.arg(++number);
        keys.insert(keys.end(), {{kind + "Text", look.text},
                                 {kind + "Picture", look.picture},
                                 {kind + "Align", bound(look.align)},
                                 {kind + "Bold", look.bold},
                                 {kind + "Points", look.points},
                                 {kind + "Colour", look.colour},
                                 {kind + "Visible", look.visible}});
    }
    return keys;
}

// Starts from the usual settings and overwrites just those that have a key in the file, so a
// report never configured gets the defaults.
GridSettings load(const QString& report) {
    const IniFile file{settingsFile};
    const QStringList stored = file.keys(report);
    GridSettings settings;
    for (const auto& [key, setting] : keysOf(settings)) {
        if (!stored.contains(key, Qt::CaseInsensitive))
            continue;
        // The type of the usual value decides how the entry is read: an int as a number, with the
        // usual one as fallback, and anything else as text.
        const Value usual = setting.get();
        const int* number = std::get_if<int>(&usual);
        setting.set(number ? Value{file.number(report, key, *number)} : Value{file.text(report, key)});
    }
    return settings;
}

/// Only what differs from the usual is kept.
void save(const QString& report, GridSettings settings) {
    // A fresh object supplies the usual values to compare with. `settings` comes by value because
    // `keysOf` needs variables it may bind for writing.
    GridSettings defaults;
    const auto usual = keysOf(defaults);
    IniChanges changes;
    for (std::size_t index = 0; const auto& [key, setting] : keysOf(settings)) {
        const Value value = setting.get();
        // `index` advances once per key and keeps the two lists in step. A setting put back to its
        // usual value loses its key: `Copies` changed from 3 to 1 is removed, not stored as 1.
        if (value == usual[index++].second.get())
            changes.remove(report, key);
        else if (const int* number = std::get_if<int>(&value))
            changes.set(report, key, *number);
        else
            changes.set(report, key, std::get<QString>(value));
    }
    // The changes are collected first and handed to the file in one call.
    IniFile{settingsFile}.apply(changes);
}

void addOrder(Panel& panel, const QString& prompt, const char* natural, GridOrder& order) {
    // The flag serves as the number of the option: 0 is the natural order, 1 is by total.
    panel.dropList(prompt, order.byTotal, numbered({natural, "Pelo total"}));
    panel.sameLine().check("Decrescente", order.descending);
}

void addValues(Panel& tab, GridSettings& settings) {
    auto [left, right] = tab.columns(1, 1);
    Panel& cells = left.group("Células");
    cells.dropList("Cálculo:", bound(settings.statistic),
                   numbered({"Soma", "Contagem", "Média", "Menor valor", "Maior valor"}));
    cells.dropList("Percentual:", bound(settings.share),
                   numbered({"Nenhum", "Da linha", "Da coluna", "Do total geral"}));
    // The value beside the percentage can be chosen only while a percentage is shown. The
    // condition reads `settings` when it is evaluated, so it follows the list above.
    cells.check("Valor junto do percentual", settings.valueWithShare).enabledWhen([&] {
        return settings.share != GridSettings::Share::None;
    });
    cells.check("Célula vazia com a aparência de valor", settings.emptyAsValue);
    // At 0 nothing is withheld, as no count is below it. At 3, a cell made from 2 records shows
    // the replacement text, while one made from 3 shows its figure.
    cells.spin("Mínimo de registros:", settings.minimumCount, {0, 9999})
        .tip("Células e totais com menos registros não mostram o valor");
    // Serves totals only; a withheld cell prints the text of the `Replacement` kind, which is
    // edited among the texts.
    cells.entry("Total abaixo do mínimo:", settings.withheldTotal, "@s15");

    Panel& totals = right.group("Totais");
    totals.check("Totais das linhas", settings.rowTotals);
    totals.check("Totais das colunas", settings.columnTotals);
    totals.check("Total geral", settings.grandTotal);
    Panel& order = right.group("Ordem");
    addOrder(order, "Linhas:", "Pelo código", settings.rowOrder);
    addOrder(order, "Colunas:", "Pelo nome", settings.columnOrder);
}

// An empty picture is accepted as no format at all; an invalid one is refused by throwing.
void checkPicture(const QString& picture) {
    if (!picture.isEmpty() && !Picture{picture}.isValid())
        throw Error::refusal("Use um formato como @s20 (texto) ou @n-15.`2 (valor).", "Formato Inválido!");
}

/// One set of controls serves whichever kind of text is chosen.
void addLook(Panel& panel, GridSettings& settings, GridText& kind) {
    // Builds a binding that looks up `settings[kind]` anew at each read and write. Binding the
    // member directly would tie the control to the kind chosen while the window was being built.
    const auto ofKind = [&](auto member) {
        const auto now = [&settings, &kind, member] { return bound(settings[kind].*member); };
        return Binding{[now] { return now().get(); }, [now](const Value& value) { now().set(value); }};
    };
    // Colours are stored as text, so each option carries the very string kept in the look.
    const Options colours{{"Preto", "#000000"}, {"Cinza", "#606060"},    {"Azul", "#0000ff"},
                          {"Verde", "#008000"}, {"Vermelho", "#ff0000"}, {"Azul-marinho", "#000080"}};
    // Numbers are given explicitly, which leaves the order on screen independent of that of
    // `TextAlign`.
    const Options alignments{{"À esquerda", static_cast<int>(TextAlign::Left)},
                             {"Ao centro", static_cast<int>(TextAlign::Centre)},
                             {"À direita", static_cast<int>(TextAlign::Right)}};

    // Writes `kind`, through which the controls below find their look; choosing another element
    // therefore switches all of them. The position in `kindNames` is the number stored, so the
    // names must follow `GridText`.
    panel.dropList("Elemento:", bound(kind), numbered(kindNames));
    panel.entry("Texto:", ofKind(&GridLook::text), "@s80").width(28).enabledWhen([&] {
        return hasOwnText(kind);
    });
    panel.entry("Formato:", ofKind(&GridLook::picture), "@s20")
        .enabledWhen([&] { return hasPicture(kind); })
        .onAccept([&] { checkPicture(settings[kind].picture); });
    panel.dropList("Alinhamento:", ofKind(&GridLook::align), alignments);
    panel.dropList("Cor:", ofKind(&GridLook::colour), colours);
    panel.spin("Tamanho:", ofKind(&GridLook::points), {6, 24});
    panel.sameLine().check("Negrito", ofKind(&GridLook::bold));
    panel.sameLine().check("Visível", ofKind(&GridLook::visible));
}

// Allows up to 30 mm; the side margins raise the lower limit to 5.
void addLength(Panel& panel, const QString& prompt, int& millimetres, int least = 0) {
    panel.spin(prompt, millimetres, {least, 30}).suffix("mm");
}

void addTexts(Panel& tab, GridSettings& settings, GridText& kind) {
    auto [left, right] = tab.columns(1, 1);
    addLook(left.group("Cada texto"), settings, kind);
    Panel& all = right.group("Toda a grade");
    all.spin("Letras:", settings.typeScale, {70, 200}).suffix("%");
    // Scales the padding inside the cells only. The two gaps below are plain millimetres that this
    // percentage does not touch.
    all.spin("Espaçamento:", settings.spaceScale, {25, 400}).suffix("%");
    addLength(all, "Antes do rótulo:", settings.labelGap);
    addLength(all, "Abaixo do título:", settings.titleGap);
}

void addPage(Panel& tab, GridSettings& settings) {
    auto [left, right] = tab.columns(1, 1);
    Panel& paper = left.group("Impressão");
    paper.dropList("Papel:", bound(settings.sheet), numbered({"O da impressora", "A4", "Carta", "Ofício"}));
    paper.dropList("Bandeja:", bound(settings.tray),
                   numbered({"Automática", "Superior", "Inferior", "Manual"}));
    // The flag is again the option's number: 0 for portrait, 1 for landscape.
    paper.options("Orientação:", settings.landscape, numbered({"Retrato", "Paisagem"}));
    paper.spin("Cópias:", settings.copies, {1, 99});
    paper.check("Reduzir à largura da página", settings.shrinkToWidth);
    paper.check("Reduzir à altura da página", settings.shrinkToHeight);
    paper.check("Ver a previsão antes de imprimir", settings.preview);

    Panel& margins = right.group("Margens");
    addLength(margins, "Esquerda:", settings.leftMargin, 5);
    addLength(margins, "Direita:", settings.rightMargin, 5);
    addLength(margins, "Abaixo do cabeçalho:", settings.headerGap);
    addLength(margins, "Abaixo da grade:", settings.bottomReserve);
    addLength(margins, "Acima do nº da página:", settings.footerGap);
}

} // namespace

// The name comes by value because this is a coroutine: the copy lives in its frame and is still
// there when the confirmation saves after the wait.
Task<std::optional<GridSettings>> askGridSettings(Activity& activity, QString report) {
    GridSettings settings = load(report);
    // Declared before the window, like `settings`, and so destroyed after it. Moving either below
    // would leave the window's closures referring to an object already gone.
    GridText kind = GridText::Value;
    ParameterWindow window{
        activity, {.procedure = "GridSettings", .title = "Configuração da Grade", .isProcedure = false}};
    addValues(window.tab("&Valores"), settings);
    addTexts(window.tab("&Textos"), settings, kind);
    addPage(window.tab("&Página"), settings);
    window.onConfirm([&] { save(report, settings); });
    // Cancelling drops the edits, which were made to the local object alone, and leaves the file
    // as it was.
    if (!co_await window.accepted())
        co_return std::nullopt;
    co_return settings;
}

} // namespace varenso
