#include "upkeep/rules/transfere_lancamentos.h"

#include "base/text.h"
#include "billing/rules/plano_de_contas.h"

namespace varenso {
namespace {

/// A bill's period is a month and year, or an instalment and the count of them: 010005 is the first of five.
/// Nothing follows a blank period, or the last instalment.
std::optional<QString> periodoSeguinte(const QString& periodo) {
    constexpr int primeiroAno = 1900, ultimaParcelaQueCabe = 99;
    const int parcela = periodo.left(2).toInt(), total = periodo.mid(2).toInt();
    if (parcela >= total)
        return std::nullopt;
    if (parcela == 12 && total >= primeiroAno)
        return Month{1, total + 1}.monthFirst();
    return zeroPadded(std::min(parcela + 1, ultimaParcelaQueCabe), 2) + zeroPadded(total, 4);
}

ContaPagar carriedInto(Month month, const ContaPagar& conta, const QString& periodoDoc) {
    return {.adm = conta.adm,
            .qtdeloca = conta.qtdeloca,
            .cliente_nome = conta.cliente_nome,
            .codigo_da_conta_1 = conta.codigo_da_conta_1,
            .codigo_da_conta_2 = conta.codigo_da_conta_2,
            .docum_recebido = "NÃO",
            .emite_doc = conta.emite_doc,
            .periodo_doc = periodoDoc,
            .vencimento = sameDayIn(month, conta.vencimento),
            .cheque_emitido = "NÃO",
            .periodo = month.yearFirst()};
}

} // namespace

void TransfereContasPeriodo(Store& store, const TransferenciaDeMes& criteria, Progress& progress) {
    criteria.check();
    const PlanoDeContas plano{store};
    const auto doMes = store.select<ContaPagar>().where(within(CON::vencimento, criteria.origem.days()));
    std::vector<ContaPagar> copies;
    for (const ContaPagar& conta : doMes.orderBy({CON::vencimento}).all())
        if (const auto periodo = periodoSeguinte(conta.periodo_doc);
            periodo && plano.isCarried(contaOf(conta)))
            copies.push_back(carriedInto(criteria.destino, conta, *periodo));

    // Checked under the lock, so that two workstations cannot both carry the month over.
    Transaction transaction{store};
    VerificaTransporteContas(store, criteria.destino, progress);
    progress.setText("Transferindo Lançamentos");
    for (ContaPagar& copy : progress.over(std::move(copies))) {
        if (!store.find(PAG::chave_01, copy.periodo, copy.adm))
            store.insert(Pagamento{.adm = copy.adm, .periodo = copy.periodo});
        store.insert(copy);
    }
    transaction.commit();
}

} // namespace varenso
