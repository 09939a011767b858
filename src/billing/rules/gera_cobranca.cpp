/*
 * Generates the rent lines of a range of properties, from the chosen month to December of the same
 * year. Each rented property is handled in one call of chargeRents, which reads the dates already
 * charged, builds one line and inserts it again for each month still free. The counts of lines and
 * properties are gathered across the batches and end up in the summary shown to the clerk.
 */
#include "billing/rules/gera_cobranca.h"

#include "base/text.h"
#include "billing/rules/plano_de_contas.h"
#include "core/lookups.h"
#include "core/tables/properties.h"
#include "store/batches.h"

namespace varenso {
namespace {

constexpr int readWarning = 35;

bool isRented(const Imovel& imovel) {
    return imovel.ocupacao.toUpper() == "LOCADO";
}

/// A billing day that the month does not have runs into the next.
Date dueDate(const Imovel& imovel, Month month) {
    // Day 31 in April is 1 April plus 30 days, so it falls on 1 May.
    return month.firstDay() + imovel.dia_cobranca - 1;
}

std::set<Date> datesCharged(Store& store, int imovel, Range<Date> dates) {
    std::set<Date> charged;
    // A type R line of any account marks its date as charged, and so does a rent line of any type.
    // Matching is by exact due date, so a property whose billing day has changed since no longer
    // matches its earlier charges.
    for (const Lancamento& line : store.select(BAL::chave_01, imovel).where(within(BAL::datareceita, dates)))
        if (line.tipolancamento == Tipo::recibo || contaOf(line) == contaAluguel)
            charged.insert(line.datareceita);
    return charged;
}

/// What all the property's rent lines have in common.
Lancamento rentLine(Store& store, const Imovel& imovel, const QString& descricao) {
    const Locatario tenant = currentTenant(store, imovel.codigoimov).value_or(Locatario{});
    // A landlord who is not on the register is written as 0. The rent is the property's present
    // one, the same for every month of the run.
    return {.codigocliente = store.select(LOCD::chave_01, tenant.cliente).exists() ? tenant.cliente : 0,
            .codigoimovel = imovel.codigoimov,
            .sequencia = tenant.sequenciai,
            .codigoconta_1 = contaAluguel.grupo,
            .codigoconta_2 = contaAluguel.numero,
            .descricao = descricao,
            .valor = imovel.aluguelatu,
            .tipolancamento = Tipo::recibo};
}

/// Gives how many lines it added.
int chargeRents(Store& store, const Imovel& imovel, Month first, const QString& descricao) {
    const Month last{12, first.year()};
    // Due dates rise with the months, so the first and the last bound them all. They are used
    // instead of the month's own ends because a due date can leave its month: from April with day
    // 31, the range opens on 1 May.
    const auto charged =
        datesCharged(store, imovel.codigoimov, {dueDate(imovel, first), dueDate(imovel, last)});
    Lancamento line = rentLine(store, imovel, descricao);
    int added = 0;
    // The due date decides, not the month: with day 15 and a contract that ends on 10/06, the last
    // charge is that of 15/05. A first due date past the end of the contract adds nothing.
    for (Month month = first; month <= last && dueDate(imovel, month) <= imovel.fimcontrat; ++month) {
        line.datareceita = dueDate(imovel, month);
        line.anomes = month.yearFirst();
        // Rent is charged for the month before the due month: the line of 01/2024 has 12/2023 as
        // its period.
        line.periodo = (month - 1).monthFirst();
        if (!charged.contains(line.datareceita)) {
            store.insert(line);
            ++added;
        }
    }
    return added;
}

// Starting in December leaves a single month, which is worded "em" instead of "de ... a ...".
QString summaryOf(int lines, int imoveis, Month first) {
    const Month last{12, first.year()};
    const QString months = first == last ? "em " + last.toString()
                                         : QString{"de %1 a %2"}.arg(first.toString(), last.toString());
    if (lines == 0)
        return "Nenhuma cobrança gerada " + months +
               ".\nSó são cobrados os imóveis de Ocupação \"LOCADO\", nos meses ainda sem cobrança e até o Fim do "
               "Contrato.";
    return QString{"%1 %2, para %3."}.arg(counted(lines, u"cobrança gerada", u"cobranças geradas"), months,
                                          counted(imoveis, u"imóvel", u"imóveis"));
}

} // namespace

void GeraCobrancaProcesso(Store& store, const ImoveisNoMes& criteria, Progress& progress) {
    criteria.check();
    progress.setText("Gerando Cobrança. Aguarde.");
    const QString descricao = descricaoDaConta(store, contaAluguel);
    const auto imoveis = store.select(IMO::chave_01).where(within(IMO::codigoimov, criteria.imoveis));
    int lines = 0;
    int charged = 0;
    try {
        inBatches(store, imoveis, progress, [&](const Imovel& imovel) {
            // A property counts as charged only when it gained at least one line, so a repeated
            // run does not count those already complete.
            if (const int added =
                    isRented(imovel) ? chargeRents(store, imovel, criteria.mes, descricao) : 0) {
                lines += added;
                ++charged;
            }
        });
    } catch (const Error& error) {
        // This warning goes up unchanged; other errors keep their fault but gain a text saying
        // that the run was interrupted.
        if (error.warning().number == readWarning)
            throw;
        throw Error{error.fault(), "Erro incluindo Cobrança. Processamento interrompido !||" + error.text()};
    }
    progress.setSummary(summaryOf(lines, charged, criteria.mes));
}

} // namespace varenso
