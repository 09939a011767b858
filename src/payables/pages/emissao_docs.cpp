/*
 * Lists whom to pay and how much, one row for each bill, by due date and then property. Bills are
 * chosen by cheque date and property, and quemRecebe finds the recipient of each. A payee with
 * three bills therefore takes three rows, as nothing is added up.
 */
#include "payables/pages/emissao_docs.h"

#include "core/lookups.h"
#include "core/tables/financial.h"
#include "payables/pages/cabecalho.h"
#include "print/listing.h"

namespace varenso {
namespace {

/// A bill without a payee is paid to the holder of the owner's account, who has no code.
Favorecido quemRecebe(Store& store, const ContaPagar& conta) {
    // A code that is not in the register gives an empty payee; it does not fall through to the
    // owner.
    if (conta.favorecido != 0)
        return store.find(FAV::chave_01, conta.favorecido).value_or(Favorecido{});
    // The owner is reached through the property's current tenant, whose record names the client.
    // If either step finds nothing, the row still shows the amount, without a recipient.
    const std::optional<Locatario> locatario = currentTenant(store, conta.adm);
    const std::optional<Locador> dono =
        locatario ? store.find(LOCD::chave_01, locatario->cliente) : std::nullopt;
    if (!dono)
        return {};
    return {.nome_favore = dono->nomecorren, .cgccpfcont = dono->cgccpfcont, .chave_pix = dono->chave_pix};
}

} // namespace

void EmissaoDOCs_1(Store& store, const CriteriosDeContas& criteria, Report& report, Progress& progress) {
    const auto contas = contasComData(store, CON::data_cheque, criteria.datas)
                            .where(within(CON::adm, criteria.imoveis))
                            .orderBy({CON::vencimento, CON::adm});
    Listing listing{report,
                    cabecalho(store, "Relação de valores para PIX"),
                    {{"", "@n06b"},
                     {"Favorecido:", "@s35"},
                     {"CNPJ/CPF:", "@s18"},
                     {.title = "Chave PIX:", .picture = "@s36", .wraps = true},
                     {"Valor:", pictures::money}}};
    for (const ContaPagar& conta : progress.over(contas.all())) {
        const Favorecido pago = quemRecebe(store, conta);
        listing.row({pago.cod_favorec, pago.nome_favore, pago.cgccpfcont, pago.chave_pix, conta.valor});
    }
}

} // namespace varenso
