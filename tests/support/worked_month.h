#pragma once

#include "base/progress.h"
#include "billing/rules/recibos.h"
#include "core/tables/properties.h"

namespace varenso {

/// A tiny agency whose December 2026 has been worked by hand, and the clerk's steps through that month.
///
///     property  landlord  rent      day  fee                 renewal
///     1         1         1.000,00  5    10% of the rent     0%
///     2         1         2.000,00  10   8% of the receipt   1%
///     3         2         1.502,50  10   by bands, 7%        switched off
///
/// Accounts: 1/001 rent, 1/002 IPTU, 2/001 administration, 2/002 renewal, 2/003 ISS of 5%, 2/004 CPMF of
/// 0,38%, 2/005 discount, 2/006 repair.
class WorkedMonth {
public:
    static constexpr Month december{12, 2026};
    static constexpr Month january{1, 2027};
    static constexpr Range<int> everyone{1, 3};
    static constexpr CodigoConta iptu{1, 2}, discount{2, 5}, repair{2, 6};

    /// Writes the registers; the ledger is still empty.
    explicit WorkedMonth(Store& store);
    /// On a store that holds the registers already.
    static constexpr struct Written {
    } written{};
    WorkedMonth(Store& store, Written) : store_{store} {}

    /// Three unpaid rent lines, without totals.
    void generate();
    void rebuild(Month month = december);
    /// IPTU of 100,00 on property 1, a discount of 50,00 on 2, and the owner's repair of 200,00 on 3, paid
    /// 15/12.
    void enterExtras();
    /// Pays a slip in full.
    void settle(Recibo recibo, Date paid);
    /// Property 1 on 05/12 and property 2 on 11/12.
    void settleFirstTwo();
    /// Posted on 31/12.
    void calculateFees(Range<int> imoveis = everyone);
    void updateBalances(Month month = december);
    /// All of the above, which leaves landlord 1 with 2.750,30 and landlord 2 with -316,15.
    void runDecember();

    Recibo slip(int imovel, Month month = december) const;
    /// The values of the totals due in the month, by property.
    std::vector<Decimal> totals(Month month = december) const;
    /// The landlords' balances of the month, by landlord.
    std::vector<Decimal> balances(Month month = december) const;

    void changeProperty(int imovel, const std::function<void(Imovel&)>& change);
    /// The tenant leaves and a new one comes, under `locador`. The former tenant's row stays first.
    void changeTenant(int imovel, int locador);
    /// Adds a line as it is, without a total.
    Lancamento addLine(Recibo where, CodigoConta conta, Decimal valor, const QString& tipo, Date paid = {});

private:
    Store& store_;
};

/// The ledger, the slip totals and the fee rows as sorted text, to tell that a step changed nothing.
std::vector<QString> booksOf(Store& store);

/// Cancels `run` at each row in turn, until it gets through, and expects each cancel to leave the books
/// alone.
void expectAllOrNothing(Store& store, const std::function<void(Progress&)>& run);

} // namespace varenso
