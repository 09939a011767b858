/*
 * Prints a cash voucher for each selected bill, by cheque date and then property. What the
 * vouchers share is drawn once into a band; each bill then gets a copy, to which its own fields
 * are added before it is printed.
 */
#include "payables/pages/emissao_vauchers.h"

#include "billing/rules/plano_de_contas.h"
#include "core/lookups.h"

namespace varenso {
namespace {

// Four bands of 2177 mils take 8708 mils of the page's height, so this count and the height in
// vaucherEmBranco must change together.
constexpr int vauchersPorPagina = 4;

/// What all the vouchers of a run have in common.
Band vaucherEmBranco(const Report& report, const QString& localEData) {
    Band vaucher = report.band(2177, BandUnit::Mils);
    vaucher.text({260, 52}, "SAÍDAS", arial(12).bold());
    vaucher.text({3021, 52}, "Operações de caixa", arial(10));
    vaucher.text({156, 260}, "(pagamentos)", arial(9));
    vaucher.box({156, 781, 6823, 1094});
    vaucher.text({260, 885}, "PAGAMENTO DE:", arial(10));
    vaucher.text({156, 1927, 2760}, localEData, arial(8).whole());
    return vaucher;
}

} // namespace

void EmissaoVauchers_1(Store& store, const CriteriosDeContas& criteria, Report& report, Progress& progress) {
    std::vector<ContaPagar> contas = contasComData(store, CON::data_cheque, criteria.datas)
                                         .where(within(CON::adm, criteria.imoveis))
                                         .orderBy({CON::data_cheque, CON::adm})
                                         .all();
    // The account is tested in memory, after the query. The range applies as it stands, with no
    // exception for a blank last account.
    std::erase_if(contas, [&](const ContaPagar& conta) { return !criteria.contas.contains(contaOf(conta)); });
    const PlanoDeContas plano{store};
    const Band emBranco = vaucherEmBranco(report, criteria.local);

    for (int printed = 0; const ContaPagar& conta : progress.over(std::move(contas))) {
        // A copy, so that one bill's fields do not stay on the next voucher.
        Band vaucher = emBranco;
        vaucher.field({177, 521}, conta.adm, pictures::code);
        vaucher.text({698, 521, 2604}, enderecoDoImovel(store, conta.adm));
        vaucher.text({1510, 908, 2135}, plano[contaOf(conta)].descricao);
        vaucher.text({1510, 1042, 2135}, conta.finalidade);
        // A bill without a document month leaves this place blank.
        if (!conta.periodo_doc.isEmpty())
            vaucher.field({3750, 1042}, conta.periodo_doc, pictures::month);
        vaucher.field({5313, 1667, 1560}, conta.valor, pictures::money, arial(10).bold());
        // The count is tested before it grows: at 0, 4 and 8 a page starts, that is, before the
        // first, fifth and ninth vouchers.
        if (printed++ % vauchersPorPagina == 0)
            report.newPage();
        report.print(std::move(vaucher));
    }
}

} // namespace varenso
