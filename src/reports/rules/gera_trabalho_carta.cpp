#include "reports/rules/gera_trabalho_carta.h"

#include "base/clock.h"
#include "base/progress.h"
#include "base/text.h"
#include "core/lookups.h"
#include "core/tables/ledger.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

namespace varenso {
namespace {

constexpr std::array debitos{&Work2::debito_1,  &Work2::debito_2,  &Work2::debito_3,  &Work2::debito_4,
                             &Work2::debito_5,  &Work2::debito_6,  &Work2::debito_7,  &Work2::debito_8,
                             &Work2::debito_9,  &Work2::debito_10, &Work2::debito_11, &Work2::debito_12,
                             &Work2::debito_13, &Work2::debito_14, &Work2::debito_15, &Work2::debito_16,
                             &Work2::debito_17, &Work2::debito_18, &Work2::debito_19, &Work2::debito_20};
constexpr int larguraDaAdministradora = 40;

std::vector<Inadimplente> boletosVencidos(Store& store, int imovel, Date limite) {
    return store.select(INA::chave_02, Date{}, imovel)
        .where(within(INA::data_vencim, Range<Date>{Date::fromNumber(1), limite}))
        .take(debitos.size());
}

} // namespace

void GeraTrabalhoCarta(Store& store, int diasDeAtraso, Work2& carta, Progress& progress) {
    const Date limite = today() - diasDeAtraso;
    const QString administradora = agency(store).usuarioempresa.left(larguraDaAdministradora);
    carta = {};
    for (const Locatario& locatario : progress.over(store.select(LOCT::chave_01))) {
        const auto vencidos = boletosVencidos(store, locatario.codigoimov, limite);
        if (vencidos.empty())
            continue;
        carta = {.nomelocata = locatario.nomelocata,
                 .enderecoim = enderecoDoImovel(store, locatario.codigoimov),
                 .administradora = administradora};
        for (std::size_t slot = 0; slot < vencidos.size(); ++slot)
            carta.*debitos[slot] = vencidos[slot].data_vencim.toString();
    }
}

bool mesclaCarta(QTextDocument& modelo, const Work2& carta) {
    // One pass, so that a value which holds a field's name is never taken for a field itself.
    static const QRegularExpression campo{
        R"((?<![\p{L}\p{N}])WOR_2:(NOMELOCATA|ENDERECOIM|ADMINISTRADORA|DEBITO_([1-9]|1[0-9]|20))(?![\p{L}\p{N}]))",
        QRegularExpression::CaseInsensitiveOption};
    const auto valor = [&](const QString& nome) -> QString {
        if (nome == "NOMELOCATA")
            return carta.nomelocata;
        if (nome == "ENDERECOIM")
            return carta.enderecoim;
        if (nome == "ADMINISTRADORA")
            return carta.administradora;
        return carta.*debitos.at(nome.sliced(QString{"DEBITO_"}.size()).toUInt() - 1);
    };
    int trocas = 0;
    // One "Desfaz" brings the whole model back.
    QTextCursor step{&modelo};
    step.beginEditBlock();
    for (QTextCursor found = modelo.find(campo); !found.isNull(); found = modelo.find(campo, found)) {
        found.insertText(clipped(valor(found.selectedText().sliced(QString{"WOR_2:"}.size()).toUpper())));
        ++trocas;
    }
    step.endEditBlock();
    return trocas > 0;
}

} // namespace varenso
