/*
 * Prints the accounts in key order, grouped by the first part of their code. Titles are separate
 * bands put between the rows of one listing, and the current title is carried from group to group.
 * The accounts are read whole beforehand, because the progress needs their count.
 */
#include "payables/pages/plano_de_contas.h"

#include "base/text.h"
#include "billing/rules/razao.h"
#include "core/tables/financial.h"
#include "payables/pages/cabecalho.h"
#include "print/groups.h"
#include "print/listing.h"

namespace varenso {
namespace {

constexpr QColor roxo{128, 0, 128};

void printTitulo(Report& report, const QString& titulo) {
    Band band = report.band(7.5);
    band.text({1, 2.5}, titulo, arial(10).bold().colored(roxo));
    // Kept with what follows, so that a title is not left alone at the foot of a page.
    report.print(std::move(band), KeepWith::Next);
}

} // namespace

void printPlanoDeContas(Store& store, Report& report, Progress& progress) {
    const std::vector<Conta> contas = store.select(PLA::chave_01).all();
    Listing listing{report,
                    cabecalho(store, "Listagem de Plano de Contas"),
                    {{.title = "Código:", .picture = "@s5", .isBold = true},
                     {"Descrição:", "@s20"},
                     {"Transporte ?:", "@s3", TextAlign::Centre},
                     {"Classificação:", "@s20"},
                     {"CPMF ?:", "@s3", TextAlign::Centre},
                     {"Percentual\nda Taxa", "@n-13.`2"}}};
    Band rodape = report.band(2);
    rodape.rule(1);
    report.setFooter(rodape);

    progress.start(std::ssize(contas));
    // The other groups have no name of their own, and repeat the one before.
    QString titulo;
    for (const auto grupo : groupsOf(contas, &Conta::codigoconta_1)) {
        const int codigo = grupo.front().codigoconta_1;
        // With receita, some other group and then despesa, the titles are RECEITAS, RECEITAS,
        // DESPESAS. A group ahead of both would have an empty title.
        if (codigo == Grupo::receita || codigo == Grupo::despesa)
            titulo = codigo == Grupo::receita ? "RECEITAS" : "DESPESAS";
        printTitulo(report, titulo);
        for (const Conta& conta : grupo) {
            // Group 3 with account 7 gives "3 007", which fills the five characters of the column.
            listing.row({QString::number(codigo) + u' ' + zeroPadded(conta.codigoconta_2, 3), conta.descricao,
                         conta.transporte, conta.classificacao, conta.ipmf, conta.percentualtaxa});
            // Counted by account and not by group, to match the number given to start.
            progress.step();
        }
    }
}

} // namespace varenso
