/*
 * Shows a help window with the icons and meanings of the query modes on the left, and rules and
 * examples for writing filters on the right. The legend is built from choosableModes through
 * iconOf and meaningOf, so it follows that list by itself. The filter texts are fixed lists,
 * joined and shown line by line. Nothing is returned or changed; the window just runs until it is
 * closed.
 */
#include "listings/query/windows/qbe_ajuda.h"

#include "listings/query/windows/mode_faces.h"
#include "ui/kit/window.h"

#include <QFormLayout>

namespace varenso {
namespace {

const QStringList filterRules{
    "Digite seu filtro direto no campo que deseja selecionar.",
    "Coloque textos e datas entre apóstrofes.",
    "Você pode usar: AND, OR, <, >, <=, >= e <> no filtro.",
    "Se você não especificar um operador lógico, o sinal de = será posto automaticamente no filtro.",
    "Todos os campos em uma linha serão filtrados e ordenados juntos.",
    "Você pode incluir até 15 linhas em uma QBE",
    "Quando você filtra uma data, deve usar a mesma máscara usada no relatório.",
};

const QStringList filterExamples{
    "= 'RJ' (filtra todos os estados do campo iguais a RJ)",
    "<> 'SP' (filtra todos os estados do campo diferentes de SP)",
    ">= 100 AND <= 200 (filtra todos os valores do campo entre 100 (inclusive) e 200 (inclusive))",
    "= 100 OR = 200 (Filtra todos os valores do campo iguais a 100 ou iguais a 200)",
};

/// Stands on one line where there is room for it, and wraps where there is not.
class LegendLine : public QLabel {
public:
    using QLabel::QLabel;

    // A wrapping QLabel would suggest a narrower, taller shape. This asks for the width of the
    // whole text on one line, with 2 pixels to spare.
    QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance(text()) + 2, fontMetrics().height()};
    }
};

QWidget* newLegend() {
    auto* legend = new QWidget;
    auto* lines = new QFormLayout{legend};
    lines->setContentsMargins({});
    for (const QbeMode mode : choosableModes) {
        auto* image = new QLabel;
        image->setPixmap(iconOf(mode).pixmap(modeIconSize));
        auto* meaning = new LegendLine{meaningOf(mode)};
        // Still needed beside the one-line size hint: without it a long meaning could not break in
        // a narrow window.
        meaning->setWordWrap(true);
        lines->addRow(image, meaning);
    }
    return legend;
}

} // namespace

Task<> QbeAjuda(Activity& activity) {
    Window window{activity,
                  {.procedure = "QbeAjuda", .title = "Ajuda", .isProcedure = false, .offersHelp = false}};
    auto [left, right] = window.columns(0, 1);
    left.group("Ordem").add(newLegend(), 1);
    Panel& filter = right.group("Filtro");
    for (const QString& line : filterRules + QStringList{"Exemplos de filtros válidos: "} + filterExamples) {
        QLabel& label = filter.note(line);
        label.setForegroundRole(QPalette::WindowText);
        // Examples are recognised by their text, so a rule worded exactly like an example would be
        // indented too.
        label.setIndent(filterExamples.contains(line) ? 12 : 0);
    }
    filter.add(new QWidget, 1);
    window.setDefault(window.closeCommand(faces::close));
    co_await window.run();
}

} // namespace varenso
