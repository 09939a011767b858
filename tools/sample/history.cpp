#include "base/clock.h"
#include "core/lookups.h"
#include "core/tables/financial.h"
#include "core/tables/ledger.h"
#include "core/tables/properties.h"
#include "sample/chapters.h"
#include "sample/faker.h"

namespace varenso::sample {
namespace {

struct Lease {
    Imovel imovel;
    Locatario tenant;
};

class Bookkeeper {
public:
    explicit Bookkeeper(Store& store) : store_{store}, chart_{store.select(PLA::chave_01).all()} {}

    void collectRent(const Lease& lease, Month month) {
        const Date due = month.firstDay() + (lease.imovel.dia_cobranca - 1);
        const Date paid = paymentDate(lease, due);
        Inadimplente total{.codigo_adm = lease.imovel.codigoimov, .data_vencim = due, .data_pagamento = paid};
        const auto charge = [&](Account account, Decimal value) {
            post(lease, account, value, due, paid, "R");
            total.valor_recibo += account.group == 1 ? value : -value;
        };
        charge(accounts::rent, lease.imovel.aluguelatu);
        if (lease.imovel.codigoimov % 2 == 0)
            charge(accounts::iptu, lease.imovel.aluguelatu.percent(6.25_dec));
        if (faker_.between(1, 20) == 1)
            charge(accounts::discount, 50);
        total.valor_pago = paid ? total.valor_recibo : 0;
        store_.insert(total);
    }

    void endMonth(const Lease& lease, Month month) {
        const auto deduct = [&](Account account, Decimal value) {
            post(lease, account, value, month.lastDay(), month.lastDay());
        };
        const Decimal rent = lease.imovel.aluguelatu;
        const Decimal fee = rent.percent(lease.imovel.taxaadmini);
        const Decimal iss = fee.percent(conta(accounts::iss).percentualtaxa);
        deduct(accounts::administrationFee, fee);
        deduct(accounts::iss, iss);
        deduct(accounts::cpmf, rent.percent(conta(accounts::cpmf).percentualtaxa));
        if (faker_.between(1, 20) == 1)
            deduct(accounts::repair, faker_.amount(80, 600));
        store_.insert(Taxa{.anomes = month.yearFirst(),
                           .codigoimovel = lease.imovel.codigoimov,
                           .aluguel = rent,
                           .percentualtaxa = lease.imovel.taxaadmini,
                           .valortaxa = fee,
                           .valoriss = iss});
    }

private:
    Date paymentDate(const Lease& lease, Date due) {
        const bool inArrears = lease.imovel.codigoimov % 7 == 0 && Month{due} > Month{today()} - 3;
        const Date paid = due + faker_.oneOf({-2, -1, 0, 0, 0, 3});
        return inArrears || paid >= today() ? Date{} : paid;
    }

    const Conta& conta(Account account) const {
        return *std::ranges::find_if(chart_, [&](const Conta& conta) {
            return conta.codigoconta_1 == account.group && conta.codigoconta_2 == account.number;
        });
    }

    void post(const Lease& lease, Account account, Decimal value, Date date, Date paid,
              const char* type = "") {
        store_.insert(Lancamento{.anomes = Month{date}.yearFirst(),
                                 .datareceita = date,
                                 .codigocliente = lease.tenant.cliente,
                                 .codigoimovel = lease.imovel.codigoimov,
                                 .sequencia = lease.tenant.sequenciai,
                                 .codigoconta_1 = account.group,
                                 .codigoconta_2 = account.number,
                                 .descricao = conta(account).descricao,
                                 .periodo = Month{date}.monthFirst(),
                                 .valor = value,
                                 .datapagamento = paid,
                                 .tipolancamento = type});
    }

    Store& store_;
    std::vector<Conta> chart_;
    Faker faker_{4};
};

} // namespace

void writeHistory(Store& store, Range<Month> months) {
    std::vector<Lease> leases;
    for (const Imovel& imovel : store.select(IMO::chave_01).where(IMO::ocupacao == "LOCADO"))
        leases.push_back({imovel, currentTenant(store, imovel.codigoimov).value()});

    Bookkeeper bookkeeper{store};
    for (Month month = months.first; month <= months.last; ++month) {
        for (const Lease& lease : leases) {
            bookkeeper.collectRent(lease, month);
            if (month < months.last)
                bookkeeper.endMonth(lease, month);
        }
    }
}

} // namespace varenso::sample
