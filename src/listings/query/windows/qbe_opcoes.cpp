/*
 * Edits the setup for reports and the query view on four tabs. Sizes, texts and switches are bound
 * straight to the setup remembered in the session, so they change there as they are edited. A
 * picked colour goes to a separate copy, samples_, and moves to the session's setup on OK, which
 * also saves the whole setup. ColourSample shows one colour setting and opens chooseColour to
 * change it. Colours are stored as integers, where a negative one means that the usual palette
 * colour applies.
 */
#include "listings/query/windows/qbe_opcoes.h"

#include "listings/query/rules/qbe_setup.h"
#include "ui/kit/window.h"
#include "ui/look/window_theme.h"

#include <QColorDialog>

namespace varenso {
namespace {

constexpr Range<int> anySize{0, 99'999};
constexpr Range<int> fontSizes{1, 72};
const ButtonFace okFace{"OK", "dialog-ok-apply"};
const ButtonFace cancelFace{"Cancela", "dialog-cancel"};

// Red sits in the lowest byte and blue in the highest of the three. Red 255, green 128, blue 0
// gives 128 * 256 + 255 = 33023. The result is never negative, so a picked colour cannot be
// mistaken for the usual one.
int settingOfColour(const QColor& colour) {
    return colour.blue() << 16 | colour.green() << 8 | colour.red();
}

// Writes through the reference after OK, so the setting must outlive this window; on cancel it is
// left alone.
Task<> chooseColour(Activity& activity, int& setting, QColor shown) {
    ParameterWindow window{
        activity,
        {.procedure = "QbeSelectColor", .title = "Select Color", .isProcedure = false, .offersHelp = false},
        okFace,
        cancelFace};
    auto* dialog = new QColorDialog;
    // The dialog is embedded as a plain widget: a native one could not be, and its own buttons
    // would compete with those of the window around it.
    dialog->setOptions(QColorDialog::DontUseNativeDialog | QColorDialog::NoButtons);
    dialog->setWindowFlags(Qt::Widget);
    dialog->setCurrentColor(shown);
    window.add(dialog);
    if (co_await window.accepted())
        setting = settingOfColour(dialog->currentColor());
}

/// A patch of a colour setting, with a button that changes it.
class ColourSample : public Control {
public:
    ColourSample(Window& window, int& setting, QPalette::ColorRole usual)
        : Control{window, new QLabel}, setting_{setting}, usual_{usual} {
        widget().setFixedSize(64, 22);
        auto* button = new QPushButton{"..."};
        button->setFixedWidth(32);
        // Focus given to the patch goes on to the button, the part that can be operated.
        widget().setFocusProxy(button);
        line().addWidget(button);
        QObject::connect(button, &QPushButton::clicked, &window.context(), [this, &window] {
            window.perform([this, &window] { return chooseColour(window.activity(), setting_, colour()); });
        });
    }

private:
    // The usual colour is looked up at each call, so a setting left negative follows the
    // application's palette.
    QColor colour() const { return setting_ < 0 ? QPalette{}.color(usual_) : storedColour(setting_); }

    void update() override {
        widget().setStyleSheet("QLabel { border: 1px solid gray; background: " + colour().name() + " }");
    }

    // Refers to an element of samples_ in the options window, which has to live as long as this
    // control.
    int& setting_;
    QPalette::ColorRole usual_;
};

class OptionsWindow : public ParameterWindow {
public:
    explicit OptionsWindow(Activity& activity)
        : ParameterWindow{activity,
                          {.procedure = "RelatoriosRapidos:QBEOptions",
                           .title = "Opções",
                           .isProcedure = false,
                           .offersHelp = false},
                          okFace,
                          cancelFace},
          setup_{activity.session().remembered<QbeSetup>()},
          samples_{setup_} {
        addSizes(tab("&Tamanho do Relatóriio"));
        addColours(tab("&Côr do Relatório"));
        addTexts(tab("Te&xto do relatório"));
        addView(tab("Parâmetros da &Visão"));
        // The colours have to be copied before save, or the stored setup would keep the old ones.
        onConfirm([this] {
            setup_.reportColours = samples_.reportColours;
            setup_.view.colours = samples_.view.colours;
            setup_.save();
        });
    }

private:
    // Text is the usual role because most settings colour writing; backgrounds pass Base instead.
    void sample(Panel& panel, const QString& prompt, int& setting,
                QPalette::ColorRole usual = QPalette::Text) {
        panel.add(std::make_unique<ColourSample>(*this, setting, usual), prompt);
    }

    static void resetButton(Panel& page, const QString& text, Action reset) {
        auto [foot] = page.columns(1);
        foot.button({text, "edit-undo"}, std::move(reset));
    }

    void addSizes(Panel& page) {
        QbeSetup::Layout& layout = setup_.layout;
        auto [left, right] = page.columns(1, 1);
        Panel& paper = left.group("Relatório");
        paper.spin("&Largura:", layout.width, anySize);
        paper.spin("Alt&ura:", layout.height, anySize);
        paper.note("(todos os valores estão em mms)");
        Panel& column = left.group("Coluna");
        column.spin("Largura mí&nima da coluna:", layout.narrowestColumn, anySize);
        column.spin("Largura &máxima da coluna:", layout.widestColumn, anySize);
        Panel& margins = right.group("Margens");
        margins.spin("&Esq.:", layout.left, anySize);
        margins.spin("&Direita:", layout.right, anySize);
        margins.spin("&Alto:", layout.top, anySize);
        margins.spin("&Rodapé:", layout.bottom, anySize);
        page.check("Mostra fonte do &QBE na impressão", layout.showsSource);
        page.check("&Força nova página na quebra do relatório", layout.pageAtBreak);
        // Resets the two switches on this page along with the sizes, since they belong to the same
        // layout.
        resetButton(page, "Estabelece Tamanho Padrão", [&layout] { layout = {}; });
    }

    void addColours(Panel& page) {
        constexpr std::array prompts{
            "Texto:",           "Título do relatório:", "Título da coluna:", "Título da quebra:",
            "Valor da quebra:", "Título do cálculo:",   "Valor do cáculo:",  "Linhas:",
            "Data e Hora:",     "Número da Página:"};
        auto [left, right] = page.group("Cores").columns(1, 1);
        // Prompts and colours are matched by index alone, so both must keep the same order. Of the
        // 10 prompts, 0 to 4 go left and 5 to 9 right.
        for (std::size_t i = 0; i < prompts.size(); ++i)
            sample(i < prompts.size() / 2 ? left : right, prompts.at(i), samples_.reportColours.at(i));
        // samples_ must get the defaults as well: the patches show its colours, and OK copies them
        // over those of setup_.
        resetButton(page, "Estabelece cores padrão",
                    [this] { setup_.reportColours = samples_.reportColours = QbeSetup{}.reportColours; });
    }

    void addTexts(Panel& page) {
        constexpr std::array prompts{
            "&Cabeçalho:", "&Hora:", "&Página:", "&Soma:", "Co&nta:", "Mé&dia:", "Mí&nimo:", "Máxi&mo:"};
        QbeSetup::Wording& wording = setup_.wording;
        auto [left, right] = page.group("Texto").columns(1, 1);
        // Each prompt belongs to the text with the same index; those from FirstTotalText on go to
        // the right column.
        for (std::size_t i = 0; i < prompts.size(); ++i)
            (i < QbeSetup::FirstTotalText ? left : right)
                .entry(prompts.at(i), wording.texts.at(i), "@s99")
                .width(20);
        left.spin("&Fonte do relatório:", wording.fontSize, fontSizes);
        // Clearing comes first, as it would wipe the two words set after it. It also resets the
        // font size, which is part of the wording.
        resetButton(page, "Estabelece texto padrão", [&wording] {
            wording = {};
            wording.texts[QbeSetup::TitleText] = "QBE";
            wording.texts[QbeSetup::TimeText] = "Hora:";
        });
    }

    void addView(Panel& page) {
        auto [left, right] = page.columns(1, 1);
        Panel& sizes = left.group("Tamanho");
        sizes.spin("&Largura da coluna:", setup_.view.columnWidth, {1, 999});
        sizes.spin("&Altura da coluna:", setup_.view.lineHeight, {1, 999});
        sizes.spin("Taman&ho da fonte:", setup_.view.fontSize, fontSizes);
        Panel& group = right.group("Cores");
        auto& colours = samples_.view.colours;
        sample(group, "Côr padrão &do fundo:", colours[QbeSetup::Background], QPalette::Base);
        sample(group, "Côr padrão do te&xto:", colours[QbeSetup::Text]);
        sample(group, "Côr de fundo do locali&za:", colours[QbeSetup::SearchBackground], QPalette::Base);
        sample(group, "Côr do texto do &localiza:", colours[QbeSetup::SearchText]);
        // Both copies are reset because this page shows sizes from setup_ and colours from
        // samples_.
        resetButton(page, "Estabelece visão padrão", [this] { setup_.view = samples_.view = {}; });
    }

    // The session's own object, not a copy. It must stay declared before samples_, which is copied
    // from it during construction.
    QbeSetup& setup_;
    /// Holds the colours, which unlike the rest count only from "OK".
    QbeSetup samples_;
};

} // namespace

Task<> QbeOpcoes(Activity& activity) {
    OptionsWindow window{activity};
    // The answer is not needed, because the confirm handler has already stored everything on OK.
    co_await window.accepted();
}

} // namespace varenso
