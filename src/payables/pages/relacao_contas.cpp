/*
 * Prints bills grouped by day, either by due date or by settlement date. Both reports fill in a
 * RelacaoPorData, which says what differs between them, and hand its print method a query. That
 * method sorts, filters by account, and writes the groups with their totals. The range of
 * properties in the criteria is not used here.
 */
#include "payables/pages/relacao_contas.h"

#include "billing/rules/plano_de_contas.h"
#include "core/lookups.h"
#include "payables/pages/cabecalho.h"
#include "print/groups.h"
#include "print/listing.h"

namespace varenso {
namespace {

/// Bills by one of their dates, with each day's total. After the property and the account come three fields,
/// of which the last is the amount.
struct RelacaoPorData {
    QString titulo;
    QString nomeDaData;
    // The same column sorts the bills, groups them and dates the headings. It is held by
    // reference, so it must outlive this object, as the columns of CON do.
    const DataDaConta& data;
    // Six in both reports: property, address and account, which print fills itself, and then one
    // for each of `campos`, in the same order.
    std::vector<ListingColumn> colunas;
    std::array<const Field*, 3> campos;

    void print(Store& store, const Query<ContaPagar>& selected, const CriteriosDeContas& criteria,
               Report& report, Progress& progress) const {
        // The date sorts first, so that the bills of one day stand together for the grouping;
        // within the day they go by property.
        std::vector<ContaPagar> contas = selected.orderBy({data, CON::adm}).all();
        // A blank last account turns the filter off altogether, and the first account is then
        // ignored too.
        if (criteria.contas.last != CodigoConta{})
            std::erase_if(contas,
                          [&](const ContaPagar& conta) { return !criteria.contas.contains(contaOf(conta)); });
        // DataDaConta admits only date columns, which is what std::get<Date> relies on here.
        const auto dataOf = [this](const ContaPagar& conta) { return std::get<Date>(data.get(conta)); };
        const PlanoDeContas plano{store};

        Listing listing{report, cabecalho(store, titulo, criteria.datas), colunas};
        // Counted after the filter, so that the steps below add up to this number.
        progress.start(std::ssize(contas));
        for (const auto dia : groupsOf(contas, dataOf)) {
            listing.beginGroup(nomeDaData + u' ' + dataOf(dia.front()).toString());
            for (const ContaPagar& conta : dia) {
                Listing::Cells cells{conta.adm, enderecoDoImovel(store, conta.adm),
                                     plano[contaOf(conta)].descricao};
                // These cells follow the three fixed ones, so the first of `campos` lands in the
                // fourth column and the amount in the sixth.
                for (const Field* campo : campos)
                    cells.emplace_back(campo->get(conta));
                listing.row(cells);
                progress.step();
            }
            listing.endGroup("Total Data>");
        }
    }
};

} // namespace

void RelacaoContasPagar_1(Store& store, const CriteriosDeContas& criteria, Report& report,
                          Progress& progress) {
    const RelacaoPorData relacao{.titulo = "Relação de Contas a Pagar",
                                 .nomeDaData = "Vencimento:",
                                 .data = CON::vencimento,
                                 .colunas = {{"Imóvel:", pictures::code},
                                             {"", "@s40"},
                                             {"Conta:", "@s20"},
                                             {"Doc. Rec.", "@s3", TextAlign::Centre},
                                             {"Emite Doc.", "@s3", TextAlign::Centre},
                                             summed("Valor:")},
                                 .campos = {&CON::docum_recebido, &CON::emite_doc, &CON::valor}};
    // Unlike contasComData, this query has no test for a blank date, so a bill without a due date
    // is left out only if the range itself excludes it.
    relacao.print(store, store.select<ContaPagar>().where(within(CON::vencimento, criteria.datas)), criteria,
                  report, progress);
}

void RelacaoContasBaixadas_1(Store& store, const CriteriosDeContas& criteria, Report& report,
                             Progress& progress) {
    // The amount listed and totalled is the settled value, not the value due.
    const RelacaoPorData relacao{.titulo = "Relação de Contas Baixadas",
                                 .nomeDaData = "Data da Baixa:",
                                 .data = CON::data_baixa,
                                 .colunas = {{"Imóvel:", pictures::code},
                                             {"Endereço:", "@s40"},
                                             {"Conta:", "@s20"},
                                             {"D. cheque", pictures::date},
                                             {"Nº do cheque:", "@s14"},
                                             summed("Valor:")},
                                 .campos = {&CON::data_cheque, &CON::num_cheque, &CON::valor_baixa}};
    // A bill not yet settled has a blank date here, and contasComData keeps it out whatever the
    // range.
    relacao.print(store, contasComData(store, CON::data_baixa, criteria.datas), criteria, report, progress);
}

} // namespace varenso
