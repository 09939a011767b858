#pragma once

#include "core/tables/ledger.h"
#include "store/store.h"

#include <set>

// The vocabulary of the owners' ledger, for every layer that reads or writes it.

namespace varenso {

/// Amounts are stored without a sign: the group of the account gives the direction.
namespace Grupo {
inline constexpr int receita = 1;
inline constexpr int despesa = 2;
inline constexpr int saldo = 9;
} // namespace Grupo

struct CodigoConta {
    int grupo = 0;
    int numero = 0;

    friend constexpr auto operator<=>(CodigoConta, CodigoConta) = default;
};

inline constexpr CodigoConta contaAluguel{Grupo::receita, 1};
inline constexpr CodigoConta contaSaldo{Grupo::saldo, 999};

/// Lines of these two types make up the tenant's slip. Fees and the owner's own postings have no type.
namespace Tipo {
inline const QString recibo = QStringLiteral("R");
/// Counts on the slip, but is not stamped when the slip is paid.
inline const QString transferido = QStringLiteral("T");
} // namespace Tipo

/// A landlord's balance lines carry this flag, `contaSaldo` and this date. Their true date is that of
/// payment.
inline const QString flagSaldo = QStringLiteral("S");
inline const Date dataDosSaldos{11, 11, 1911};

/// The roles that accounts play.
namespace Classificacao {
inline const QString aluguel = QStringLiteral("Aluguel");
inline const QString carneLeao = QStringLiteral("Carnet Leão");
inline const QString comissao = QStringLiteral("Comissão");
inline const QString cpmf = QStringLiteral("CPMF");
inline const QString despesaAdm = QStringLiteral("Despesa da Adm");
inline const QString difAluguel = QStringLiteral("Dif. de Aluguel");
inline const QString irrf = QStringLiteral("IRRF");
inline const QString iss = QStringLiteral("ISS");
inline const QString taxaAdm = QStringLiteral("Taxa de Adm");
inline const QString taxaComer = QStringLiteral("Taxa de Comer");
inline const QString taxaRenova = QStringLiteral("Taxa de Renova");
} // namespace Classificacao

inline CodigoConta contaOf(const Lancamento& line) {
    return {line.codigoconta_1, line.codigoconta_2};
}

/// Positive for a credit, negative for a debit, and 0 in any other group.
Decimal signedValue(const Lancamento& line);

bool isOnSlip(const Lancamento& line);
Where<Lancamento> onSlip();
/// Leaves out the balance group and the balance account number, as every list of lines does.
Where<Lancamento> notBalanceAccount();

/// The credits and the debits of some lines.
struct Totais {
    Decimal receitas;
    Decimal despesas;

    void add(const Lancamento& line);
    Decimal liquido() const { return receitas - despesas; }
};

Totais totaisOf(const Query<Lancamento>& lines);

/// The codes of `range` that occur in `column`, which must be the first field of the order that `lines`
/// leaves free. It takes one seek for each, however long the history, and finds codes that no register has
/// any more.
std::vector<int> distinctCodes(const Query<Lancamento>& lines, const Column<Lancamento, int>& column,
                               Range<int> range);

/// Those with ordinary lines or with balance lines.
std::set<int> landlordsInLedger(Store& store, Range<int> range);

/// Adds a line that a process made. A clash names the line, which the clerk has never seen.
void post(Store& store, Lancamento& line);

/// The landlord's balance line with the latest payment date before `date`.
std::optional<Lancamento> saldoAnterior(Store& store, int locador, Date date);

/// The landlord's lines paid in `period` that move his balance: those with a value, balance lines aside. The
/// balance update adds them to the balance before the period, and the statements share them out.
Query<Lancamento> pagosNoPeriodo(Store& store, int locador, Range<Date> period);

/// The days whose payments the balance that holds `date` adds up: from the day after the landlord's last
/// balance before `date` to his first balance on or after it, or on for good when there is none yet. Before
/// his first balance, each month stands alone. These periods never overlap.
Range<Date> periodoDoSaldo(Store& store, int locador, Date date);

} // namespace varenso
