/*
 * Changes landlords, tenants and properties through a store and checks the rows that the audit
 * triggers leave behind. The fixture installs the triggers before a test body runs, and `stops`
 * gathers the texts they report. news() turns the rows added since its last call into short lines
 * and moves `seen` forward, so a bare call to it discards rows a test has no use for. rowNumber()
 * and recordIn() then fetch one row and unpack the record it carries.
 */
#include "audit/rules/audit_row.h"
#include "audit/rules/audit_triggers.h"
#include "core/integrity.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "store/image.h"
#include "support/data_test.h"

#include <thread>

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Qt's own zlib framing only puts the length in front.
QByteArray inflate(const QByteArray& stream) {
    // qUncompress reads the first four bytes as a big-endian expected length; 0x2000 is 8192,
    // enough for the 8000-character memo below.
    return qUncompress(QByteArray::fromHex("00002000") + stream);
}

struct AuditTrail : DataTest {
    AuditTrail() {
        auditRegisters(database, [this](const QString& text) { stops.push_back(text); });
    }

    Locatario addTenant(int landlord, int property, const char* name = "Inês") {
        return store.insert(
            Locatario{.codigoimov = property, .cliente = landlord, .nomelocata = name, .situacao = "A"});
    }

    /// The rows added since the last call, as "IN IMOVEIS 000007".
    std::vector<std::string> news() {
        std::vector<std::string> lines;
        for (const AuditRow& row : store.select(AUD::byintnumber).where(AUD::internalnumber > seen)) {
            // Numbers must follow on without a gap, so a test that empties the trail has to set
            // `seen` back to 0.
            EXPECT_EQ(row.internalnumber, ++seen);
            lines.push_back((row.operation + " " + row.filename + row.searchkey).toStdString());
        }
        return lines;
    }

    AuditRow rowNumber(int number) { return store.find(AUD::byintnumber, number).value(); }

    template <class R>
    R recordIn(const AuditRow& row) {
        // The cast is unchecked: R must be the row type of the register named in the row.
        return static_cast<const R&>(*auditedRecord(row));
    }

    std::vector<QString> stops;
    int seen = 0;
};

TEST_F(AuditTrail, ARowHoldsTheWholeRecordAndItsAuthor) {
    store.setAuthor({"BrowseAuditRecord", 3, "RECEPÇÃO-Ж-DO-PRIMEIRO-ANDAR"});
    const Imovel imovel = store.insert(Imovel{.codigoimov = 42,
                                              .enderecoim = "Praça da Sé, 1",
                                              .aluguelatu = 1502.50_dec,
                                              .observacao = "Vista p/ o mar\r\nSem garagem",
                                              .obsimagemimovel_04 = "Fachada"});
    addTenant(7, 42);
    EXPECT_THAT(news(), ElementsAre("IN IMOVEIS 000042", "IN LOCATARIO 000007"));

    const AuditRow row = rowNumber(1);
    EXPECT_EQ(row.date, (Date{26, 12, 2026}));
    EXPECT_EQ(row.time, (10 * 60 + 30) * 6000);
    EXPECT_EQ(row.user, 3);
    // The station is cut to 20 characters and the procedure name to 14; a letter that cannot be
    // stored becomes a question mark, while Ç and Ã stay.
    EXPECT_EQ(row.station, "RECEPÇÃO-?-DO-PRIMEI");
    EXPECT_EQ(row.procedurename, "BrowseAuditRec");
    EXPECT_EQ(inflate(row.storedrecord), imageOf(IMO::table, imovel));
    EXPECT_EQ(inflate(row.memofield5), QByteArray{"Fachada"}.leftJustified(8000, ' '));
    EXPECT_TRUE(IMO::table.isEqual(*auditedRecord(row), imovel));
    EXPECT_TRUE(rowNumber(2).memofield1.isEmpty());
}

TEST_F(AuditTrail, TheEarlierStateIsWrittenOnlyWhenTheHistoryLacksIt) {
    Locador owner = store.insert(Locador{.codigoloca = 7, .nomelocado = "José", .mensagem = "antes"});
    store.set(owner, LOCD::nomelocado, "José Sá");
    EXPECT_THAT(news(), ElementsAre("IN LOCADOR 000007", "AL LOCADOR 000007"));

    store.select<AuditRow>().remove();
    seen = 0;
    store.set(owner, LOCD::mensagem, "depois");
    store.set(owner, LOCD::bairro, "Méier");
    store.set(owner, LOCD::codigoloca, 8);
    // The first change finds an empty trail, so an LE row with the old state goes before its AL
    // row. The second finds that state in the last AL row. Renumbering 7 to 8 writes an LE again,
    // under the old key.
    EXPECT_THAT(news(), ElementsAre("LE LOCADOR 000007", "AL LOCADOR 000007", "AL LOCADOR 000007",
                                    "LE LOCADOR 000007", "AL LOCADOR 000008"));
    EXPECT_EQ(recordIn<Locador>(rowNumber(1)).mensagem, "antes");
    EXPECT_EQ(recordIn<Locador>(rowNumber(2)).mensagem, "depois");

    AuditRow latest = rowNumber(5);
    // Row 5 can no longer be unpacked, so it does not count as the earlier state and the next
    // change writes a new LE.
    store.set(latest, AUD::storedrecord, "lixo");
    store.set(owner, LOCD::bairro, "Gávea");
    EXPECT_THAT(news(), ElementsAre("LE LOCADOR 000008", "AL LOCADOR 000008"));
}

TEST_F(AuditTrail, AnotherTenantOfTheLandlordIsNotTakenForTheEarlierState) {
    Locatario first = addTenant(7, 1, "Inês");
    addTenant(7, 2, "João");
    news();
    store.set(first, LOCT::nomelocata, "Inês Sá");
    store.set(first, LOCT::bairro, "Méier");
    // Both tenants share the key 000007, the landlord's number. João's IN row is the latest there,
    // hence the LE; the second change follows Inês's own AL row.
    EXPECT_THAT(news(), ElementsAre("LE LOCATARIO 000007", "AL LOCATARIO 000007", "AL LOCATARIO 000007"));
    EXPECT_EQ(recordIn<Locatario>(rowNumber(3)).nomelocata, "Inês");
}

TEST_F(AuditTrail, EveryDeleteOfATenantIsRecordedAndNoOther) {
    store.remove(addTenant(7, 1));
    store.remove(store.insert(recordIn<Locatario>(rowNumber(2))));
    store.remove(store.insert(Imovel{.codigoimov = 1}));
    EXPECT_THAT(news(), ElementsAre("IN LOCATARIO 000007", "EX LOCATARIO 000007", "IN LOCATARIO 000007",
                                    "EX LOCATARIO 000007", "IN IMOVEIS 000001"));
}

TEST_F(AuditTrail, CascadesAreRecordedUnlessTheyAreUndone) {
    Locador owner = store.insert(Locador{.codigoloca = 7});
    addTenant(7, 1);
    addTenant(7, 2);
    news();

    EXPECT_THROW(store.insert(Locador{.codigoloca = 7}), Error);
    {
        // Left without a commit, the transaction takes back the cascade together with its audit
        // rows.
        const Transaction undone{store};
        DeleteWithIntegrity(store, owner);
    }
    EXPECT_THAT(news(), IsEmpty());

    owner.codigoloca = 9;
    UpdateWithIntegrity(store, owner);
    EXPECT_THAT(news(), testing::UnorderedElementsAre("LE LOCADOR 000007", "AL LOCADOR 000009",
                                                      "LE LOCATARIO 000007", "AL LOCATARIO 000009",
                                                      "LE LOCATARIO 000007", "AL LOCATARIO 000009"));

    DeleteWithIntegrity(store, owner);
    EXPECT_THAT(news(), ElementsAre("EX LOCATARIO 000009", "EX LOCATARIO 000009"));
}

TEST_F(AuditTrail, NoOtherWorkstationComesBetweenTheTwoRowsOfAChange) {
    const auto renumber = [&](int first) {
        Store workstation{database};
        Imovel imovel = workstation.insert(Imovel{.codigoimov = first});
        for (int step = 1; step <= 10; ++step)
            workstation.set(imovel, IMO::codigoimov, first + step);
    };
    {
        const std::jthread one{renumber, 100};
        const std::jthread other{renumber, 200};
    }
    // Each thread leaves one IN row and ten pairs of LE and AL: 2 * 21 = 42. In a pair the keys
    // differ by one, as 104 and 105; a row from the other thread in between would break that.
    EXPECT_EQ(news().size(), 42U);
    for (const AuditRow& change : store.select(AUD::byoperation, "AL"))
        EXPECT_EQ(rowNumber(change.internalnumber - 1).searchkey.toInt() + 1, change.searchkey.toInt());
}

TEST_F(AuditTrail, AFailingTrailIsRetriedThenReportedOnceAndTheChangeStands) {
    int failuresLeft = 0;
    database.observe(AUD::table, [&](Store&, const Change& change) {
        if (static_cast<const AuditRow&>(*change.after).operation == "AL" && failuresLeft-- > 0)
            throw Error{Fault::System, "Falha"};
    });
    Imovel imovel = store.insert(Imovel{.codigoimov = 1});

    // Only writes of AL rows use up the count. Twenty failures leave the 21st attempt to succeed;
    // with 21 the trail gives up, its LE row is not kept either, and one text is reported.
    failuresLeft = 20;
    store.set(imovel, IMO::codigoimov, 2);
    EXPECT_THAT(news(), ElementsAre("IN IMOVEIS 000001", "LE IMOVEIS 000001", "AL IMOVEIS 000002"));
    EXPECT_THAT(stops, IsEmpty());

    failuresLeft = 21;
    store.set(imovel, IMO::codigoimov, 3);
    EXPECT_THAT(news(), IsEmpty());
    EXPECT_THAT(stops, ElementsAre("#1 SaveAuditFile SaveFileRecord ADD: (90) Falha ()"));
    EXPECT_TRUE(store.find(IMO::chave_01, 3));
}

TEST_F(AuditTrail, ReadsPlainAndPaddedImagesButNoDamagedOrShortOne) {
    const Locador owner{.codigoloca = 7, .nomelocado = "José", .chave_pix = "jose@example.com"};
    const AuditRow plain{
        .filename = "locador", .storedrecord = imageOf(LOCD::table, owner), .memofield1 = "nota"};
    const auto read = recordIn<Locador>(plain);
    EXPECT_EQ(read.nomelocado + read.mensagem, "Josénota");

    AuditRow row = auditRowOf(LOCD::table, owner);
    const QByteArray stream = row.storedrecord;
    row.storedrecord = stream.leftJustified(4000, 'x');
    EXPECT_TRUE(LOCD::table.isEqual(*auditedRecord(row), owner));

    // No bytes, a stream cut short, one overwritten in the middle, and two that unpack well but
    // hold 4001 spaces or an image one byte short.
    for (const QByteArray& bytes :
         {QByteArray{}, stream.chopped(3), QByteArray{stream}.replace(20, 2, "!!"),
          qCompress(QByteArray{4001, ' '}).sliced(4), qCompress(plain.storedrecord.chopped(1)).sliced(4)}) {
        row.storedrecord = bytes;
        EXPECT_THROW(auditedRecord(row), Error);
    }
    // A row about a message or about a single field carries no whole record, which gives an empty
    // result and not an error.
    EXPECT_FALSE(auditedRecord({.filename = "Message"}));
    EXPECT_FALSE(auditedRecord({.filename = "LOCADOR", .fieldordinalpos = 2}));
}

} // namespace
} // namespace varenso
