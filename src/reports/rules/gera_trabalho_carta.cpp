#include "reports/rules/gera_trabalho_carta.h"

#include "base/clock.h"
#include "base/progress.h"
#include "base/text.h"
#include "core/lookups.h"
#include "core/tables/ledger.h"
#include "reports/rtf/rich_text.h"

#include <QTextCursor>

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
    int trocas = 0;
    const auto troca = [&](const QString& campo, const QString& valor) {
        trocas += rtf::replaceAll(modelo, "WOR_2:" + campo, clipped(valor), QTextDocument::FindWholeWords);
    };
    // One "Desfaz" brings the whole model back.
    QTextCursor step{&modelo};
    step.beginEditBlock();
    troca("NOMELOCATA", carta.nomelocata);
    troca("ENDERECOIM", carta.enderecoim);
    troca("ADMINISTRADORA", carta.administradora);
    for (std::size_t slot = 0; slot < debitos.size(); ++slot)
        troca("DEBITO_" + QString::number(slot + 1), carta.*debitos[slot]);
    step.endEditBlock();
    return trocas > 0;
}

} // namespace varenso
