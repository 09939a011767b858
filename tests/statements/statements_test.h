/*
 * Gives the tests of reports and windows one small set of books whose results can be checked by
 * hand. The constructor stores the landlord, his additional owner, two properties, the accounts
 * and December's lines; a test then adds its own rows with the `add` helpers. From there it either
 * prints directly with `pagesOf` and reads the text back with `linesAfter`, or works a window
 * through the clerk, starting from `fillDecember`. Changing a row here shifts the expected amounts
 * in the tests built on it.
 */
#pragma once

#include "base/progress.h"
#include "billing/rules/razao.h"
#include "core/tables/financial.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "ledger/rules/criterios_do_razao.h"
#include "print/report.h"
#include "support/pdf.h"
#include "support/window_test.h"

namespace varenso {

/// Landlord 7, who keeps 50% and whose additional owner 31 has 30%, and his December 2026:
///
///     balance of 30/11    200,00
///     property 5          credit 1.000,00, debit 100,00, and an unpaid credit of 300,00
///     property 8          credit 450,00
///     balance of 31/12    1.550,00
class StatementsTest : public WindowTest {
protected:
    // The group gives the side: 1 is credit and 2 is debit.
    static constexpr CodigoConta iptu{1, 2}, taxa{2, 1};

    StatementsTest() {
        store.insert(Locador{.codigoloca = 7,
                             .nomelocado = "MARIA SOUZA",
                             .cgccpf = "529.982.247-25",
                             .e_mail = "maria@example.com",
                             .percentual_rateio = 50});
        store.insert(Adicional{.codigoloca = 7,
                               .codigoloca_adi = 31,
                               .nomelocado = "JOÃO SOUZA",
                               .e_mail = "joao@example.com",
                               .percentual_rateio = 30});
        store.insert(Imovel{.codigoimov = 5, .enderecoim = "RUA DAS FLORES, 5"});
        store.insert(Imovel{.codigoimov = 8, .enderecoim = "AV. BRASIL, 8"});
        addAccount(contaAluguel, "Aluguel", Classificacao::aluguel);
        addAccount(iptu, "IPTU");
        addAccount(taxa, "Taxa de Adm");

        // The closing balance stored below must agree with the paid lines: 200 + 1.000 - 100 + 450
        // = 1.550. The IPTU has no payment date and stays out. Of the 1.550,00 the landlord's 50%
        // is 775,00 and the additional owner's 30% is 465,00.
        addBalance(7, {30, 11, 2026}, 200);
        addLine(5, contaAluguel, 1000, day(5), day(5));
        addLine(5, taxa, 100, day(6), day(6));
        addLine(5, iptu, 300, day(7), {});
        addLine(8, contaAluguel, 450, day(10), day(10));
        addBalance(7, day(31), 1550);
    }

    static Date day(int day) { return {day, 12, 2026}; }

    void addAccount(CodigoConta conta, const QString& descricao, const QString& classificacao = {}) {
        store.insert(Conta{.codigoconta_1 = conta.grupo,
                           .codigoconta_2 = conta.numero,
                           .descricao = descricao,
                           .classificacao = classificacao});
    }

    // An empty `paid` makes the line unpaid. The sequence is fixed at 1, which ties the line to
    // lease 1 of its property, and the period is the first day of the month of `due`. The stored
    // row is returned so that a test can set further fields on it.
    Lancamento addLine(int imovel, CodigoConta conta, Decimal valor, Date due, Date paid, int locador = 7) {
        return store.insert(Lancamento{.datareceita = due,
                                       .codigocliente = locador,
                                       .codigoimovel = imovel,
                                       .sequencia = 1,
                                       .codigoconta_1 = conta.grupo,
                                       .codigoconta_2 = conta.numero,
                                       .periodo = Month{due}.monthFirst(),
                                       .valor = valor,
                                       .datapagamento = paid});
    }

    // The date of the balance goes into `datapagamento`; `datareceita` holds the constant shared
    // by the balance rows. A search by due date therefore does not find a balance under its own
    // day.
    void addBalance(int locador, Date date, Decimal saldo, int imovel = 50) {
        store.insert(Lancamento{.flagsaldo = flagSaldo,
                                .datareceita = dataDosSaldos,
                                .codigocliente = locador,
                                .codigoimovel = imovel,
                                .codigoconta_1 = contaSaldo.grupo,
                                .codigoconta_2 = contaSaldo.numero,
                                .datapagamento = date,
                                .saldoatual = saldo});
    }

    /// Opens a window that asks for due dates, on December and landlord 7.
    Clerk& fillDecember(Task<> (*procedure)(Activity&)) {
        // Nothing is confirmed yet: the window is left open for the test to press "Sim" or to
        // change the books first.
        return clerk.start(procedure)
            .fill("Vencimento, de", "01/12/2026")
            .fill("Até", "31/12/2026")
            .fill("Cliente, de", "7");
    }

    // Serves any report function that takes the store, its criteria, a report and a progress. Each
    // call has a fresh report but shares the fixture's `progress`.
    Document pagesOf(const auto& pages, const auto& its) {
        Report report;
        pages(store, its, report, progress);
        return report.finish();
    }

    /// The lines of the real PDF that follow the one that holds `heading`.
    static QStringList linesAfter(const QString& heading, const Document& document, int page = 0) {
        const QStringList lines = PdfReader{document}.lines(page);
        const auto found =
            std::ranges::find_if(lines, [&](const QString& line) { return line.contains(heading); });
        // A missing heading gives an empty list, so the comparison in the test fails instead of
        // reading past the end.
        return found == lines.end() ? QStringList{} : QStringList{found + 1, lines.end()};
    }

    // Clients 1 to 99 take in landlord 7 and the landlords 8 and 9 that tests add. Tests change
    // these criteria before they print.
    CriteriosDoRazao criteria{
        .periodo = {day(1), day(31)}, .clientes = {1, 99}, .referencia = {"Dezembro", 2026}};
    Progress progress;
};

} // namespace varenso
