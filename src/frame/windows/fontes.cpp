/*
 * Lets the user pick the font of the program's windows, or switch that choice off and on. Control
 * runs from Fontes through showFontes to selecionaFonte and chooseFont, and the answer travels
 * back as a flag that makes Fontes open the window again. The shared state is the screen font in
 * the session's appearance: it is copied, changed, written out, and then handed to useScreenFont.
 */
#include "frame/windows/fontes.h"

#include "frame/windows/choice_button.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"
#include "ui/look/appearance.h"

#include <QFontDatabase>

namespace varenso {
namespace {

const ButtonFace okFace{"OK", faces::ok.iconName};
const ButtonFace cancelFace{"Cancela", faces::cancel.iconName};

const QString explanation =
    "A tela seguinte permite a escolha de um tipo de fonte que será usada em todas as telas do sistema.||"
    "As telas serão aumentadas ou diminuídas para acomodar o tamanho da fonte selecionada. Se for o caso, faça "
    "testes com diversos tipos de fontes e tamanhos para ver qual lhe dá uma melhor visibilidade.||"
    "Pode ser necessário aumentar ou diminuir mais as telas manualmente. Para isso utilize as guias laterais de "
    "cada tela. Essas guias aparecem quando se pousa o cursor sobre as linhas laterais da tela.Ao fazer isso uma "
    "seta de ponta dupla irá aparecer indicando que a tela pode ter aumentada ou diminuida arrastando-se o "
    "cursor.";

// The current family goes to the front when the Latin list lacks it, so the drop list can still
// show the value it is bound to.
Options fontFamilies(const QString& current) {
    QStringList names = QFontDatabase::families(QFontDatabase::Latin);
    if (!names.contains(current))
        names.prepend(current);
    return {names.begin(), names.end()};
}

/// Only colours that can be read on a light window.
Options textColours() {
    // The numbers hold blue in the high byte and red in the low one, the reverse of the usual
    // RRGGBB: 0xFF0000 is blue here, and 0x000080 is a dark red.
    return {{"Automática", -1},          {"Preto", 0x000000}, {"Cinza escuro", 0x404040},
            {"Azul-marinho", 0x800000},  {"Azul", 0xFF0000},  {"Verde", 0x006000},
            {"Verde-azulado", 0x606000}, {"Vinho", 0x000080}, {"Roxo", 0x800080}};
}

// Presents one bit of style as an on/off value and leaves the other bits alone. With bit 2, a
// style of 5 becomes 7 when ticked and 5 again when cleared. The binding keeps a reference, so
// style must outlive the control.
Binding styleBit(int& style, int bit) {
    return {[&style, bit] { return style & bit ? 1 : 0; },
            [&style, bit](const Value& on) { style = isBlank(on) ? style & ~bit : style | bit; }};
}

void addSample(Window& window, const ScreenFont& choice) {
    auto& sample = window.group("Exemplo").add(new QLabel{"Locação 1.234,56"});
    sample.setAlignment(Qt::AlignCenter);
    // Room for the largest size, so that the window stays still while sizes are tried.
    sample.setMinimumSize(16 * ScreenFont::largestSize, 2 * ScreenFont::largestSize);
    // The label's size hint follows its font, so it is ignored here and only the minimum size
    // above counts in the layout.
    sample.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Each refresh starts from a new palette, so a colour tried earlier does not linger once the
    // choice has no valid colour of its own.
    window.onRefresh([&sample, &choice] {
        QPalette palette;
        if (choice.textColour().isValid())
            palette.setColor(QPalette::WindowText, choice.textColour());
        sample.setPalette(palette);
        sample.setFont(choice.font());
    });
}

// Works on its own copy of the font, so cancelling yields nullopt and leaves the session's font
// untouched.
Task<std::optional<ScreenFont>> chooseFont(Activity& activity, ScreenFont choice) {
    choice.take(choice.font());
    // A negative charset is raised to 0, and other values stay as they are.
    choice.charset = std::max(choice.charset, 0);
    // Bold is not bound to a style bit like the three checks beside it: it is read from the QFont
    // built from the choice, and set by changing that font and taking it back.
    const Binding bold{[&] { return choice.font().bold() ? 1 : 0; },
                       [&](const Value& on) {
                           QFont font = choice.font();
                           font.setBold(!isBlank(on));
                           choice.take(font);
                       }};

    ParameterWindow window{activity,
                           {.procedure = "FontDialog",
                            .title = "Selecione uma Fonte",
                            .isProcedure = false,
                            .offersHelp = false},
                           okFace,
                           cancelFace};
    window.dropList("Fonte:", choice.name, fontFamilies(choice.name));
    window.spin("Tamanho:", choice.size, {ScreenFont::smallestSize, ScreenFont::largestSize});
    window.sameLine().dropList("Cor:", choice.colour, textColours());
    window.check("Negrito", bold);
    window.sameLine().check("Itálico", styleBit(choice.style, ScreenFont::Italic));
    window.sameLine().check("Sublinhado", styleBit(choice.style, ScreenFont::Underline));
    window.sameLine().check("Riscado", styleBit(choice.style, ScreenFont::StrikeOut));
    addSample(window, choice);
    if (co_await window.accepted())
        co_return choice;
    co_return std::nullopt;
}

Task<> advise(Activity& activity, QString text) {
    const Message message{.text = text, .title = "Aviso", .icon = Icon::Exclamation};
    co_await MessageWindow(activity, message, MessageStyle{.bold = true, .background = Qt::white});
}

/// True when a font was chosen.
Task<bool> selecionaFonte(Activity& activity) {
    const ScreenFont& current = appearanceOf(activity.session()).screenFont;
    // While the choice is switched off, no font can be picked: the user is told to switch it on
    // first, and the false returned keeps the window open.
    if (current.disable) {
        co_await advise(activity,
                        "Clique no botão \"Ativa Seleção de Fontes\" primeiro e depois volte a clicar "
                        "neste botão.");
        co_return false;
    }
    co_await advise(activity, explanation);
    const std::optional<ScreenFont> chosen = co_await chooseFont(activity, current);
    if (chosen) {
        chosen->write();
        useScreenFont(activity.session(), *chosen);
    }
    co_return chosen.has_value();
}

Task<> ativaDesativaFonte(Window& window) {
    Activity& activity = window.activity();
    ScreenFont switched = appearanceOf(activity.session()).screenFont;
    // Whatever is not 0 counts as off, so 0 becomes 1, while 1 or a stray 2 becomes 0.
    switched.disable = switched.disable == 0 ? 1 : 0;
    switched.writeSwitch();
    useScreenFont(activity.session(), switched);
    window.refresh();
    co_await tell(activity,
                  switched.disable ? "Seleção de Fontes Desativada !" : "Seleção de Fontes Ativada !", {},
                  Icon::None);
}

// The caption names what a click will do, not the present state. A value other than 0 or 1 gets
// the neutral wording.
QString switchCaption(int disable) {
    switch (disable) {
    case 0: return " Desativa Seleção de Fontes";
    case 1: return " Ativa Seleção de Fontes";
    default: return " Ativa/Desativa Seleção de  Fontes";
    }
}

/// True when it closed only to open again in a new font.
Task<bool> showFontes(Activity& activity) {
    const ScreenFont& current = appearanceOf(activity.session()).screenFont;
    bool fontChanged = false;
    Window window{activity, {"Fontes", "Seleção de Fontes da Telas do Sistema"}};
    choiceButton(window, {" Seleciona uma Fonte"}, "?SelecionaFonte",
                 [&]() -> Task<> { fontChanged = co_await selecionaFonte(activity); });
    PushButton& toggle = choiceButton(window, {switchCaption(current.disable)}, "?AtivaDesativaFonte",
                                      [&] { return ativaDesativaFonte(window); });
    // The caption is worked out anew at each refresh, which ativaDesativaFonte asks for after it
    // has switched.
    window.onRefresh([&] { toggle.button().setText(switchCaption(current.disable)); });
    PushButton& ok = window.command(okFace, [&] { window.finish(); });
    ok.named("?OkButton");
    window.setDefault(ok);
    window.closeCommand(cancelFace).named("?Cancel");
    co_await window.run([&] { return fontChanged; });
    co_return fontChanged;
}

} // namespace

Task<> Fontes(Activity& activity) {
    // Each pass builds a new window, which then appears in the font just chosen. The loop ends
    // when the window is left without a new font.
    while (co_await showFontes(activity)) {
    }
}

} // namespace varenso
