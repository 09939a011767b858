/*
 * Fills the store with payees, payables and property sales for a stretch of months.
 * `writeBusiness` enters the suppliers first, then the bills that name them, for properties
 * already in the store, and the sales last. All draws come from one faker with a fixed seed, so a
 * draw that is added, dropped or moved shifts those after it. Today's date decides which bills are
 * already paid.
 */
#include "base/clock.h"
#include "base/tax_number.h"
#include "base/text.h"
#include "core/tables/financial.h"
#include "core/tables/payables.h"
#include "core/tables/properties.h"
#include "core/tables/sales.h"
#include "sample/chapters.h"
#include "sample/faker.h"

namespace varenso::sample {
namespace {

constexpr struct Supplier {
    int code;
    const char* name;
    CodigoConta account;
    const char* purpose;
    int dueDay;
} suppliers[] = {
    {1, "Administradora Corcovado", accounts::condominium, "Cota condominial", 10},
    {2, "Hidráulica São Jorge Ltda", accounts::repair, "Reparo hidráulico", 28},
    {3, "Elétrica Boa Luz Ltda", accounts::repair, "Revisão do quadro de luz", 29},
};

void writePayee(Store& store, Faker& faker, const Supplier& supplier) {
    // The account is in the bank register by the time the payee names it.
    const BankAccount account = faker.openAccount(store);
    const QString cnpj = faker.cnpj();
    store.insert(Favorecido{.cod_favorec = supplier.code,
                            .nome_favore = supplier.name,
                            .codigobanc = account.bank,
                            .codigoagen = account.branch,
                            .contacorre = account.number,
                            .cgccpfcont = cnpj,
                            .chave_pix = bareTaxNumber(cnpj)});
}

/// A bill that has fallen due has been paid by cheque.
void writeBill(Store& store, Faker& faker, int property, Month month, const Supplier& supplier) {
    ContaPagar bill;
    bill.adm = property;
    bill.periodo = month.yearFirst();
    bill.periodo_doc = month.monthFirst();
    bill.codigo_da_conta_1 = supplier.account.grupo;
    bill.codigo_da_conta_2 = supplier.account.numero;
    bill.favorecido = supplier.code;
    bill.finalidade = supplier.purpose;
    // Keeps a late due day inside a short month: day 29 in a February of 28 days would be 1 March,
    // so the 28th is taken.
    bill.vencimento = std::min(month.firstDay() + (supplier.dueDay - 1), month.lastDay());
    bill.valor = faker.amount(150, 900);
    bill.docum_recebido = "SIM";
    bill.emite_doc = property % 2 == 0 ? "SIM" : "NÃO";
    bill.cheque_emitido = "NÃO";
    // A bill due today is still open. The cheque number is drawn only for a paid bill, so the
    // draws that follow depend on the date of the run as well as on the seed.
    if (bill.vencimento < today()) {
        bill.cheque_emitido = "SIM";
        bill.num_cheque = zeroPadded(faker.between(1000, 9999), 6);
        bill.data_cheque = bill.data_baixa = bill.vencimento;
        bill.valor_baixa = bill.valor;
    }
    store.insert(bill);
}

void writePayables(Store& store, Faker& faker, Month month) {
    for (const Imovel& imovel : store.select(IMO::chave_01)) {
        // Properties 1, 4, 7 and so on have payables: a condominium bill every month and, on about
        // half the draws, a repair by the second or third supplier.
        if (imovel.codigoimov % 3 != 1)
            continue;
        store.insert(Pagamento{.adm = imovel.codigoimov, .periodo = month.yearFirst()});
        writeBill(store, faker, imovel.codigoimov, month, suppliers[0]);
        if (faker.between(0, 1) == 1)
            writeBill(store, faker, imovel.codigoimov, month, suppliers[faker.between(1, 2)]);
    }
}

void writeSale(Store& store, Faker& faker, Month month) {
    const Person buyer = faker.person();
    const Person seller = faker.person();
    // Counts the year's sales already stored, so each sale must be inserted before the next is
    // numbered. After two sales in 2024 the next gets 3, and its contract number is 2024 * 100 + 3
    // = 202403. Two places leave room for 99 sales a year.
    const int sequence = int(store.select(VEN::chave_01, month.year()).count()) + 1;
    const Decimal price = 5000 * faker.between(60, 240);
    store.insert(Venda{.ano_venda = month.year(),
                       .sequenciai = sequence,
                       .cgccpf = bareTaxNumber(buyer.taxNumber),
                       .nome_comprador = buyer.name,
                       .cnpj_cpf = bareTaxNumber(seller.taxNumber),
                       .nome_vendedor = seller.name,
                       .numero_contrato = zeroPadded(month.year() * 100 + sequence, 6),
                       .data_contrato = month.firstDay() + faker.between(0, 27),
                       .valor_venda = price,
                       .valor_comissao = price.percent(5),
                       .tipo_imovel = "U",
                       .endereco = seller.address.street,
                       .cep = seller.address.cep,
                       .codigo_municipio = seller.address.municipality,
                       .estado = seller.address.state});
}

} // namespace

void writeBusiness(Store& store, Range<Month> months) {
    Faker faker{3};
    for (const Supplier& supplier : suppliers)
        writePayee(store, faker, supplier);
    for (Month month = months.last - 2; month <= months.last; ++month)
        writePayables(store, faker, month);
    // For January to December this gives February, May, August and November. The last month itself
    // has no sale.
    for (Month month = months.first + 1; month < months.last; month = month + 3)
        writeSale(store, faker, month);
}

} // namespace varenso::sample
