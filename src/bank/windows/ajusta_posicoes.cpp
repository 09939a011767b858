#include "bank/windows/ajusta_posicoes.h"

#include "ui/kit/message_window.h"

namespace varenso {
namespace {

constexpr std::size_t rowsAtTheLeft = 5;
const QString horizontal = QStringLiteral("posição horizontal");
const QString vertical = QStringLiteral("posição vertical");

/// A heading that stands in the column of the entries, and not across the panel.
class ColumnHeading : public Control {
public:
    ColumnHeading(Window& window, const QString& text) : Control{window, new QLabel{text}} {
        static_cast<QLabel&>(widget()).setAlignment(Qt::AlignCenter);
    }
};

void setColumnWidth(Control& control) {
    QWidget& widget = control.widget();
    widget.setFixedWidth(widget.fontMetrics().horizontalAdvance(horizontal + "  "));
}

void addHeadings(Window& window, Panel& block) {
    setColumnWidth(block.add(std::make_unique<ColumnHeading>(window, horizontal)));
    setColumnWidth(block.sameLine().add(std::make_unique<ColumnHeading>(window, vertical)));
}

void addRows(Panel& block, std::span<const CampoDoFormulario> campos, Posicoes& posicoes) {
    for (const auto& [chave, rotulo] : campos) {
        Posicao& posicao = posicoes.campos.at(chave);
        setColumnWidth(block.entry(rotulo, posicao.x, "@n6.").named(u'?' + chave + u'X'));
        setColumnWidth(block.sameLine().entry({}, posicao.y, "@n6.").named(u'?' + chave + u'Y'));
    }
}

/// Field by field, since the entries are bound to the values where they lie.
void restaura(Posicoes& posicoes, const Posicoes& originais) {
    for (auto& [chave, posicao] : posicoes.campos)
        posicao = originais.campos.at(chave);
    posicoes.altura = originais.altura;
}

} // namespace

Task<> ajustaPosicoes(Activity& activity, WindowSpec spec, Formulario formulario, ButtonFace yes,
                      ButtonFace no) {
    Posicoes posicoes = posicoesEmVigor(formulario);
    const std::span campos{formulario.campos};
    const std::size_t split = std::min(rowsAtTheLeft, campos.size());

    ParameterWindow window{activity, std::move(spec), std::move(yes), std::move(no)};
    auto [left, right] = window.group({}).columns(1, 1);
    addHeadings(window, left);
    addRows(left, campos.first(split), posicoes);
    addHeadings(window, right);
    if (!formulario.altura.chave.isEmpty())
        setColumnWidth(right.entry(formulario.altura.rotulo, posicoes.altura, "@n5`2"));
    addRows(right, campos.subspan(split), posicoes);

    window.command({"Restaura posições originais", "edit-undo"},
                   [&] { restaura(posicoes, posicoesOriginais(formulario)); });
    window.onConfirm([&] { gravaPosicoes(formulario, posicoes); });
    window.onCloseRequest([&]() -> Task<> {
        // What the entries show is kept, whether or not the clerk has left the last one, but only for whoever
        // may write here now: another operator may have logged in since. A file that cannot be written is
        // told, and the clerk may still leave.
        window.storeEntries();
        if (co_await allowedToWrite(activity))
            co_await attempt(activity, [&] { gravaPosicoes(formulario, posicoes); });
    });
    co_await window.accepted();
}

} // namespace varenso
