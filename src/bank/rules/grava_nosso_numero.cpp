/*
 * Puts the slip number on the charges of a range, or on those that the caller hands in. The range
 * overload only selects its charges and passes them on. The other loads the agency once, puts its
 * agreement through exigeConvenio before the first write, brings the account's check digit up to
 * date and then numbers the charges in batches.
 */
#include "bank/rules/grava_nosso_numero.h"

#include "bank/rules/codigo_boleto.h"
#include "core/lookups.h"
#include "core/tables/properties.h"
#include "store/batches.h"

namespace varenso {
namespace {

void gravaContaDv(Store& store, Usuario& agencia) {
    const auto dv = contaDvCalculado(convenioDe(agencia));
    if (!dv || *dv == agencia.codigocedente_dv)
        return;
    try {
        store.set(agencia, USU::codigocedente_dv, *dv);
    } catch (const Error& error) {
        // The fault stays the same, and only the text gains the name of the file that could not be
        // written.
        throw Error{error.fault(), "Erro no arquivo da ADMINISTRADORA: " + error.text()};
    }
}

// A charge whose codigo_adm has no property record is numbered with property 0. A number that
// comes out the same is not written, so a repeated run updates only the charges that differ.
void numera(Store& store, const Convenio& convenio, Inadimplente& cobranca) {
    if (!store.select(BAL::chave_04, cobranca.data_vencim, cobranca.codigo_adm).exists())
        return;
    const int imovel = store.select(IMO::chave_01, cobranca.codigo_adm).exists() ? cobranca.codigo_adm : 0;
    const auto numero = nossoNumero(convenio, imovel, cobranca.data_vencim);
    if (!numero || *numero == cobranca.nossonumero)
        return;
    cobranca.nossonumero = *numero;
    try {
        store.update(cobranca);
    } catch (const Error& error) {
        throw error.as(31, "Process:View", "Put");
    }
}

} // namespace

void GravaNossoNumero(Store& store, const FaixaDeBoletos& faixa, Progress& progress) {
    const auto naFaixa =
        within(INA::data_vencim, faixa.vencimentos) && within(INA::codigo_adm, faixa.imoveis);
    GravaNossoNumero(store, store.select(INA::chave_01).where(naFaixa).all(), progress);
}

void GravaNossoNumero(Store& store, std::vector<Inadimplente> cobrancas, Progress& progress) {
    progress.setText("Gravando Nosso Número. Aguarde...");
    Usuario agencia = agency(store);
    const Convenio convenio = convenioDe(agencia);
    exigeConvenio(convenio);
    gravaContaDv(store, agencia);
    inBatches(store, cobrancas, progress, [&](Inadimplente& cobranca) { numera(store, convenio, cobranca); });
}

} // namespace varenso
