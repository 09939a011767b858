/*
 * Plays through the agency's months in order, booking each step with the program's own rules. In
 * every month `writeHistory` has the clerk issue slips, take payments on them, and book repairs
 * and payouts. Fees and balances follow for each month but the last, ready for the payouts of the
 * next. The leases are read once, at the start, and today's date limits what counts as paid or
 * spent.
 */
#include "base/clock.h"
#include "billing/rules/atualiza_saldos.h"
#include "billing/rules/fechamento_mes.h"
#include "billing/rules/gera_cobranca.h"
#include "billing/rules/pesquisa_recibos.h"
#include "billing/rules/recibos.h"
#include "billing/rules/reconstitui_inadimplentes.h"
#include "core/lookups.h"
#include "core/tables/properties.h"
#include "ledger/rules/cadastra_balancete.h"
#include "ledger/rules/calculo_taxa_adm_iss.h"
#include "sample/chapters.h"
#include "sample/faker.h"

namespace varenso::sample {
namespace {

constexpr Range<int> everyone{1, 65535};
constexpr int payoutDay = 8;

struct Lease {
    Imovel imovel;
    Locatario tenant;
};

/// Works through a month as the agency's staff would, with the program's own rules.
class Clerk {
public:
    // Copies each let property with its tenant, so later changes in the store are not seen. Every
    // let property must have a current tenant, as `value()` takes one for granted.
    explicit Clerk(Store& store) : store_{store} {
        for (const Imovel& imovel : store.select(IMO::chave_01).where(IMO::ocupacao == "LOCADO"))
            leases_.push_back({imovel, currentTenant(store, imovel.codigoimov).value()});
    }

    void chargeRestOfYear(Month month) { GeraCobrancaProcesso(store_, {everyone, month}, progress_); }

    void issueSlips(Month month) {
        for (const auto& [imovel, tenant] : leases_) {
            const LocacaoNaData slip{tenant, month.firstDay() + (imovel.dia_cobranca - 1)};
            if (imovel.codigoimov % 2 == 0)
                charge(slip, accounts::iptu, imovel.aluguelatu.percent(6.25_dec));
            if (faker_.between(1, 20) == 1)
                charge(slip, accounts::discount, 50);
        }
        // Both runs follow the charges, since they can only work on what is already stored, and
        // come before `collect`, which goes through the month's INA records.
        ExcluiInadimplentesProcesso(store_, {everyone, month}, progress_);
        ReconstituiInadimplentesProcesso(store_, {everyone, month}, progress_);
    }

    void collect(Month month) {
        for (Inadimplente& total :
             store_.select(INA::chave_01).where(within(INA::data_vencim, month.days()))) {
            total.data_pagamento = paymentDate(total);
            total.valor_pago = total.valor_recibo;
            if (total.data_pagamento)
                GravaBaixaRecibos(store_, total);
        }
    }

    void payRepairs(Month month) {
        for (const Lease& lease : leases_)
            if (faker_.between(1, 20) == 1)
                spend({lease.tenant, month.firstDay() + faker_.between(1, 24)}, accounts::repair,
                      faker_.amount(80, 600));
    }

    /// Each landlord is handed last month's balance, booked on the first of their properties.
    void payLandlords(Month month) {
        std::set<int> paid;
        for (const Lease& lease : leases_) {
            // The landlord is noted before the balance is looked at, so one with nothing to
            // receive is not tried again at the next property.
            if (!paid.insert(lease.tenant.cliente).second)
                continue;
            const auto balance = saldoAnterior(store_, lease.tenant.cliente, month.firstDay());
            if (balance && balance->saldoatual > 0)
                spend({lease.tenant, month.firstDay() + (payoutDay - 1)}, accounts::payout,
                      balance->saldoatual);
        }
    }

    void endMonth(Month month) {
        // Fees come first, so that the balances can take them in.
        CalculaTaxas(store_, {everyone, month.days(), month.lastDay()}, progress_);
        AtualizaSaldosProcesso(store_, {everyone, month.days()}, progress_);
    }

    void close(Month month) {
        for (const Locador& locador : store_.select(LOCD::chave_01)) {
            Fecha mark = novoFechamento();
            mark.empresa = locador.codigoloca;
            mark.periodo = month.monthFirst();
            gravaFechamento(store_, mark);
        }
    }

private:
    Date paymentDate(const Inadimplente& total) {
        // In June the arrears reach back to April, because June - 3 is March and the comparison is
        // strict. Half of the choices below are the due date itself. A payment that would fall
        // today or later has not been made yet, which an empty date expresses. The draw is made
        // even for a tenant in arrears, so the later draws stay the same.
        const bool inArrears = total.codigo_adm % 7 == 0 && Month{total.data_vencim} > Month{today()} - 3;
        const Date paid = total.data_vencim + faker_.oneOf({-2, -1, 0, 0, 0, 3});
        return inArrears || paid >= today() ? Date{} : paid;
    }

    static Lancamento typed(const LocacaoNaData& where, CodigoConta account, Decimal value) {
        Lancamento line = where.newLine();
        line.codigoconta_1 = account.grupo;
        line.codigoconta_2 = account.numero;
        // The period is the month before the booking: a line dated 10 March gets 1 February.
        line.periodo = (Month{where.data} - 1).monthFirst();
        line.valor = value;
        return line;
    }

    void charge(const LocacaoNaData& slip, CodigoConta account, Decimal value) {
        Lancamento line = typed(slip, account, value);
        EdicaoDeRecibos{.selecao = slip}.grava(store_, line);
    }

    void spend(const LocacaoNaData& where, CodigoConta account, Decimal value) {
        Lancamento line = typed(where, account, value);
        line.datapagamento = where.data;
        // An expense dated today is booked, whereas `paymentDate` leaves today's payments open. A
        // later one is dropped silently.
        if (where.data <= today())
            gravaBalancete(store_, line);
    }

    Store& store_;
    std::vector<Lease> leases_;
    Progress progress_;
    Faker faker_{4};
};

} // namespace

void writeHistory(Store& store, Range<Month> months) {
    Clerk clerk{store};
    for (Month month = months.first; month <= months.last; ++month) {
        if (month == months.first || month.month() == 1)
            clerk.chargeRestOfYear(month);
        clerk.issueSlips(month);
        clerk.collect(month);
        clerk.payRepairs(month);
        clerk.payLandlords(month);
        if (month < months.last)
            clerk.endMonth(month);
    }
    // For January to December this closes October. The loop has made all its entries by now, so it
    // adds none to a month already marked.
    clerk.close(months.last - 2);
}

} // namespace varenso::sample
