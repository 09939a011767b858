/*
 * Checks how deleting or changing one row carries over to the rows that refer to it, or is
 * refused. The fixture commits a small set of linked rows; a test reads one back, passes it to
 * DeleteWithIntegrity or UpdateWithIntegrity, and compares whole columns. whatDeleteTakes tells
 * beforehand what a delete will take and must agree with it. Ledger lines go with a property's
 * last tenant, while balance lines, marked S, stay out of changes to the property whose number
 * they carry.
 */
#include "core/integrity.h"
#include "core/tables/financial.h"
#include "core/tables/ledger.h"
#include "core/tables/payables.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "support/data_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace varenso {
namespace {

QString warningOf(const auto& action) {
    const Error::Warning warning = errorOf(action).warning();
    return QString::number(warning.number) + " " + warning.name;
}

/// Landlord 7 lets property 10, which has a former and an active tenant. Landlord 8 lets property 1, and so
/// has a balance line under code 10.
class Integrity : public DataTest {
protected:
    Integrity() {
        Transaction transaction{store};
        for (const auto [property, landlord] : {std::pair{10, 7}, {1, 8}}) {
            store.insert(Imovel{.codigoimov = property});
            store.insert(Locador{.codigoloca = landlord});
            store.insert(Adicional{.codigoloca = landlord, .codigoloca_adi = landlord});
            store.insert(Locatario{.codigoimov = property,
                                   .cliente = landlord,
                                   .codigobanc = 341,
                                   .contacorre = QString::number(property),
                                   .situacao = "A"});
            store.insert(Banco{.codigobanco = 341, .numeroconta = QString::number(property)});
            store.insert(Lancamento{.codigocliente = landlord, .codigoimovel = property, .codigoconta_1 = 1});
            store.insert(Inadimplente{.codigo_adm = property});
            store.insert(Taxa{.codigoimovel = property});
            store.insert(Fecha{.empresa = landlord});
            store.insert(Pagamento{.adm = property, .periodo = "202612"});
        }
        store.insert(Locatario{.codigoimov = 10, .cliente = 7, .situacao = "D"});
        // Its code 10 equals the number of property 10, but the line is landlord 8's. It shows up
        // code that matches on the number alone.
        store.insert(
            Lancamento{.flagsaldo = "S", .codigocliente = 8, .codigoimovel = 10, .codigoconta_1 = 9});
        transaction.commit();
    }

    template <class R, class T>
    std::vector<T> values(const Column<R, T>& column) {
        // No key is named, so values come in the order the rows were inserted, as in 10, 1, 10 for
        // the ledger.
        std::vector<T> found;
        for (const R& row : store.select<R>())
            found.push_back(column.of(row));
        return found;
    }

    Imovel property() { return *store.find(IMO::chave_01, 10); }
    Locador landlord(int code = 7) { return *store.find(LOCD::chave_01, code); }
    Locatario tenant(const char* state = "A") { return *store.find(LOCT::chave_05, 10, state); }

    // The bill ties account 2/5 to property 10, so it can block a new code for either.
    void addBill() {
        store.insert(Conta{.codigoconta_1 = 2, .codigoconta_2 = 5});
        store.insert(
            ContaPagar{.adm = 10, .codigo_da_conta_1 = 2, .codigo_da_conta_2 = 5, .periodo = "202612"});
    }

    bool takesLedgerLines(const Row& row) { return whatDeleteTakes(store, row).contains(&BAL::table); }

    // Takes the row by value, so the caller's copy is out of date once the update succeeds.
    // type_identity_t leaves the type to the column, which lets a literal such as "11" become a
    // QString.
    template <class R, class T>
    void change(R row, const Column<R, T>& column, std::type_identity_t<T> value) {
        column.of(row) = value;
        UpdateWithIntegrity(store, row);
    }
};

} // namespace

TEST_F(Integrity, APropertyTakesItsHistoryButNoBalanceLine) {
    addBill();
    EXPECT_TRUE(takesLedgerLines(property()));
    Imovel edited = property();
    // This code is never saved. The delete must go by the stored 10; going by the edited 1 would
    // take the other property's rows.
    edited.codigoimov = 1;
    const auto rowsOf = [&](const Table& table) { return Selection{store, table}.count(); };
    const DeletedRows counted = whatDeleteTakes(store, edited);
    std::map<const Table*, std::int64_t> before;
    for (const auto& [table, count] : counted)
        before[table] = rowsOf(*table);
    DeleteWithIntegrity(store, edited);
    for (const auto& [table, count] : counted)
        EXPECT_EQ(before[table] - rowsOf(*table), count) << table->label().toStdString();
    EXPECT_THAT(counted, testing::Contains(testing::Key(&LOCT::table)));

    EXPECT_THAT(values(IMO::codigoimov), ElementsAre(1));
    EXPECT_THAT(values(LOCT::codigoimov), ElementsAre(1));
    EXPECT_THAT(values(INA::codigo_adm), ElementsAre(1));
    EXPECT_THAT(values(PAG::adm), ElementsAre(1));
    EXPECT_THAT(values(CON::adm), IsEmpty());
    EXPECT_THAT(values(BAN::numeroconta), ElementsAre("1"));
    EXPECT_THAT(values(BAL::flagsaldo), ElementsAre("", "S"));
    // Taxes stay behind when a property is deleted, though they do follow a change of its code.
    EXPECT_THAT(values(TAX::codigoimovel), ElementsAre(10, 1));
    EXPECT_EQ(warningOf([&] { DeleteWithIntegrity(store, edited); }), "17 IMOVEIS");
    EXPECT_EQ(warningOf([&] { UpdateWithIntegrity(store, edited); }), "15 IMOVEIS");
}

TEST_F(Integrity, OnlyThePropertysLastTenantTakesItsLines) {
    EXPECT_FALSE(takesLedgerLines(tenant("D")));
    // The active tenant is still on property 10, so no line goes with the former one. Deleting the
    // active tenant next takes landlord 7's line and leaves both of landlord 8's.
    DeleteWithIntegrity(store, tenant("D"));
    EXPECT_THAT(values(BAL::codigoimovel), ElementsAre(10, 1, 10));
    EXPECT_THAT(values(INA::codigo_adm), ElementsAre(10, 1));

    EXPECT_TRUE(takesLedgerLines(tenant()));
    DeleteWithIntegrity(store, tenant());
    EXPECT_THAT(values(BAL::codigocliente), ElementsAre(8, 8));
    EXPECT_THAT(values(INA::codigo_adm), ElementsAre(1));
    EXPECT_FALSE(takesLedgerLines(property()));
}

TEST_F(Integrity, ALandlordTakesTheLinesOfPropertiesLeftWithoutTenants) {
    // This tenant, under code 9, remains on property 1 after landlord 8 and his own tenant are
    // deleted, so the property's line stays.
    store.insert(Locatario{.codigoimov = 1, .cliente = 9, .situacao = "D"});
    EXPECT_FALSE(takesLedgerLines(landlord(8)));
    DeleteWithIntegrity(store, landlord(8));
    EXPECT_THAT(values(BAL::codigoimovel), ElementsAre(10, 1, 10));

    // Both tenants of property 10 are landlord 7's, so none is left there and its line goes; the
    // property itself stays.
    EXPECT_TRUE(takesLedgerLines(landlord()));
    DeleteWithIntegrity(store, landlord());
    EXPECT_THAT(values(BAL::codigocliente), ElementsAre(8, 8));
    EXPECT_THAT(values(LOCT::cliente), ElementsAre(9));
    EXPECT_THAT(values(ADI::codigoloca), IsEmpty());
    EXPECT_THAT(values(IMO::codigoimov), ElementsAre(10, 1));
}

TEST_F(Integrity, ASharedBankAccountIsNeitherDeletedNorRewritten) {
    const auto sharedWith = [&](auto other) {
        // Never committed, so each call starts again from the fixture's rows and tests one kind of
        // account holder alone.
        const Transaction undone{store};
        other.codigobanc = 341;
        other.contacorre = "10";
        store.insert(other);
        // Moving to 11 must neither rename account 10, which the other row still uses, nor add an
        // account. The tenant then returns to 10 so that the delete meets the shared account too.
        change(tenant(), LOCT::contacorre, "11");
        EXPECT_THAT(values(BAN::numeroconta), ElementsAre("10", "1"));
        change(tenant(), LOCT::contacorre, "10");
        DeleteWithIntegrity(store, tenant());
        EXPECT_THAT(values(BAN::numeroconta), ElementsAre("10", "1"));
    };
    sharedWith(Locatario{.codigoimov = 20});
    sharedWith(Locador{.codigoloca = 20});
    sharedWith(Adicional{.codigoloca_adi = 20});
    sharedWith(Favorecido{.cod_favorec = 20});
}

TEST_F(Integrity, ABankAccountFollowsItsTenantOnlyToAFreeNumber) {
    change(tenant(), LOCT::contacorre, "11");
    EXPECT_THAT(values(BAN::numeroconta), ElementsAre("11", "1"));
    // Account 1 exists already, so the tenant alone changes and its former account keeps the
    // number 11.
    change(tenant(), LOCT::contacorre, "1");
    EXPECT_THAT(values(BAN::numeroconta), ElementsAre("11", "1"));

    change(tenant(), LOCT::contacorre, "11");
    Locatario cleared = tenant();
    // Clearing the tenant's bank data must leave the account row standing, not blank its number.
    cleared.codigobanc = 0;
    cleared.contacorre.clear();
    UpdateWithIntegrity(store, cleared);
    EXPECT_THAT(values(BAN::numeroconta), ElementsAre("11", "1"));
}

TEST_F(Integrity, NewCodesReachEveryRowThatRefersToThem) {
    change(property(), IMO::codigoimov, 12);
    EXPECT_THAT(values(LOCT::codigoimov), ElementsAre(12, 1, 12));
    // The property's own line moves from 10 to 12, but the balance line keeps 10. Further down,
    // changing landlord 8 to 9 does reach that balance line.
    EXPECT_THAT(values(BAL::codigoimovel), ElementsAre(12, 1, 10));
    for (const auto& codes : {values(INA::codigo_adm), values(PAG::adm), values(TAX::codigoimovel)})
        EXPECT_THAT(codes, ElementsAre(12, 1));

    change(landlord(8), LOCD::codigoloca, 9);
    EXPECT_THAT(values(LOCT::cliente), ElementsAre(7, 9, 7));
    EXPECT_THAT(values(BAL::codigocliente), ElementsAre(7, 9, 9));
    for (const auto& codes : {values(ADI::codigoloca), values(FEC::empresa)})
        EXPECT_THAT(codes, ElementsAre(7, 9));
}

TEST_F(Integrity, LinesMoveOnlyWithTheLastTenantToLeave) {
    change(tenant("D"), LOCT::codigoimov, 20);
    EXPECT_THAT(values(BAL::codigoimovel), ElementsAre(10, 1, 10));
    // The former tenant is at 20 by now, so this one is the last on property 10 and takes its line
    // along to 30.
    change(tenant(), LOCT::codigoimov, 30);
    EXPECT_THAT(values(BAL::codigoimovel), ElementsAre(30, 1, 10));
    EXPECT_THAT(values(INA::codigo_adm), ElementsAre(30, 1));
}

TEST_F(Integrity, BillsKeepTheirAccountAndTheirPropertysCode) {
    addBill();
    const Conta account = *store.find(PLA::chave_01, 2, 5);
    EXPECT_EQ(warningOf([&] { DeleteWithIntegrity(store, account); }), "13 CONTPAG");
    EXPECT_EQ(warningOf([&] { change(account, PLA::codigoconta_2, 6); }), "12 CONTPAG");
    EXPECT_THAT(values(PLA::codigoconta_2), ElementsAre(5));

    Imovel edited = property();
    edited.codigoimov = 12;
    edited.bairro = "Centro";
    EXPECT_EQ(warningOf([&] { UpdateWithIntegrity(store, edited); }), "12 CONTPAG");
    EXPECT_THAT(values(BAL::codigoimovel), ElementsAre(10, 1, 10));

    // The refusal put the old code 10 back into edited but kept the other change, so the same
    // object now saves, and property() still finds it under 10.
    UpdateWithIntegrity(store, edited);
    EXPECT_EQ(property().bairro, "Centro");
}

TEST_F(Integrity, AnAccountThatLedgerLinesUseStays) {
    store.insert(Conta{.codigoconta_1 = 1});
    store.insert(Conta{.codigoconta_1 = 9, .codigoconta_2 = 999});
    const Conta used = *store.find(PLA::chave_01, 1, 0);
    EXPECT_EQ(warningOf([&] { DeleteWithIntegrity(store, used); }), "13 LBALANCETE");
    // The fixture's line on account 9 has second part 0, so it does not use 9/999. This one does,
    // and a balance line blocks the delete as well.
    store.insert(Lancamento{.flagsaldo = "S", .codigocliente = 7, .codigoconta_1 = 9, .codigoconta_2 = 999});
    EXPECT_EQ(warningOf([&] { DeleteWithIntegrity(store, *store.find(PLA::chave_01, 9, 999)); }),
              "13 LBALANCETE");
    EXPECT_EQ(store.select<Conta>().count(), 2);

    store.insert(Conta{.codigoconta_1 = 2, .codigoconta_2 = 7});
    DeleteWithIntegrity(store, *store.find(PLA::chave_01, 2, 7));
    EXPECT_FALSE(store.find(PLA::chave_01, 2, 7));
    EXPECT_EQ(store.select<Lancamento>().count(), 4);
}

TEST_F(Integrity, ARefusedSaveCanBeTriedAgain) {
    // Property 2 does not exist, but this line already has its place in the ledger. Moving
    // property 10 to 2 therefore fails at LBALANCETE, after the check on IMOVEIS has passed.
    store.insert(Lancamento{.codigoimovel = 2, .codigoconta_1 = 1});
    Imovel edited = property();
    const auto saveAs = [&](int code) {
        edited.codigoimov = code;
        UpdateWithIntegrity(store, edited);
    };
    EXPECT_EQ(warningOf([&] { saveAs(1); }), "24 Código do imóvel");
    EXPECT_EQ(errorOf([&] { saveAs(65536); }).warning().number, 10);
    EXPECT_EQ(warningOf([&] { saveAs(2); }), "15 LBALANCETE");
    EXPECT_THAT(values(INA::codigo_adm), ElementsAre(10, 1));
    saveAs(3);

    // change saves a copy, so the stored row is now newer than edited and the next save is
    // refused. Unlike the refusal over bills, this one leaves the new code, 4, in edited.
    change(edited, IMO::bairro, "Centro");
    EXPECT_EQ(errorOf([&] { saveAs(4); }).fault(), Fault::ChangedElsewhere);
    EXPECT_EQ(edited.codigoimov, 4);
    EXPECT_THAT(values(INA::codigo_adm), ElementsAre(3, 1));
}

} // namespace varenso
