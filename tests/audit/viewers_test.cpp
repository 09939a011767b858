/*
 * Works the audit windows as an operator would and checks both what they show and what they write
 * to the store. The fixture installs the audit triggers, so the records a test adds or changes
 * fill the trail by themselves; rows about a single field, messages and recoveries are inserted by
 * hand. Many expectations count on row numbers, which follow the order in which a test makes its
 * changes, so adding a record early in a test shifts them. `clerk` presses keys and buttons in the
 * current window, while recovery, purge and inspection are also called directly with the same
 * store.
 */
#include "audit/rules/audit_triggers.h"
#include "audit/rules/clean_audit.h"
#include "audit/rules/field_rows.h"
#include "audit/rules/inspect_record.h"
#include "audit/rules/recover_record.h"
#include "audit/windows/browse_audit.h"
#include "audit/windows/clean_audit.h"
#include "base/clock.h"
#include "base/ini_file.h"
#include "billing/windows/pesquisa_baixas.h"
#include "billing/windows/pesquisa_recibos.h"
#include "core/tables/agency.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "core/tables/support.h"
#include "ledger/windows/seleciona_balancete.h"
#include "payables/windows/pesquisa_contas_pagar.h"
#include "print/image_file.h"
#include "registers/windows/pesquisa_catalogo.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "registers/windows/pesquisa_locadores.h"
#include "registers/windows/pesquisa_locatarios.h"
#include "store/image.h"
#include "support/pictures.h"
#include "support/window_test.h"

#include <QBuffer>
#include <QTableView>

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Opens the histories of the records that the current window shows, one after another.
const QKeySequence recordKey{Qt::CTRL | Qt::SHIFT | Qt::Key_R};
// Opens the history of the field that has the focus.
const QKeySequence fieldKey{Qt::CTRL | Qt::SHIFT | Qt::Key_A};

/// Some cells of each line.
QStringList cells(const QStringList& lines, std::initializer_list<int> columns) {
    // Columns count from 0: {0, 2} makes "1|IMOVEIS|IN" into "1|IN".
    QStringList cut;
    for (const QString& line : lines) {
        QStringList kept;
        for (int column : columns)
            kept << line.section(u'|', column, column);
        cut << kept.join(u'|');
    }
    return cut;
}

struct AuditViewers : WindowTest {
    AuditViewers() {
        // A trail that cannot be written fails the test that is running.
        auditRegisters(database, [](const QString& text) { ADD_FAILURE() << text.toStdString(); });
        store.insert(Usuario{.usuarioendereco = "Rua da Conceição, 1"});
    }

    Imovel addProperty() {
        return store.insert(Imovel{.codigoimov = 42,
                                   .enderecoim = "Praça da Sé, 1",
                                   .cep = 24020005,
                                   .bairro = "Centro",
                                   .telefone = "2126201234",
                                   .aluguelatu = 1000,
                                   .observacao = "Sem garagem"});
    }
    Locador addLandlord(int code = 7) {
        return store.insert(Locador{.codigoloca = code, .nomelocado = "José", .mensagem = "Ligar à tarde"});
    }
    Locatario addTenant(const char* name = "Ana", int property = 42, int lease = 1, int landlord = 7) {
        return store.insert(Locatario{.codigoimov = property,
                                      .cliente = landlord,
                                      .sequenciai = lease,
                                      .nomelocata = name,
                                      .situacao = "A"});
    }
    /// A change of property 42's district from `before` to `after`.
    AuditRow fieldRow(const QByteArray& before, const QByteArray& after = "Ingá") {
        // Numbered one past the latest row and not yet stored, so a caller can still change it;
        // the next number comes only after an insert. The key value is 42 in four bytes, lowest
        // first.
        return {.internalnumber = last().internalnumber + 1,
                .filename = "IMOVEIS",
                .fieldname = "IMO:BAIRRO",
                .fieldtype = "STRING",
                .fieldordinalpos = 7,
                .pkname = "IMO:CHAVE_01",
                .operation = "AL",
                .searchkey = " 000042",
                .oldvalue = before,
                .newvalue = after,
                .pkvalue = QByteArray::fromHex("2a000000")};
    }

    // An empty trail gives a blank row, which lets fieldRow number the first row of a trail.
    AuditRow last() { return store.select(AUD::byintnumber).last().value_or(AuditRow{}); }
    AuditRow numbered(int number) { return store.find(AUD::byintnumber, number).value(); }
    // Gives entries such as "3LE" in number order, for the live trail or the backup one, which
    // share the row type.
    QStringList trail(const TableOf<AuditRow>& table) {
        QStringList rows;
        for (const AuditRow& row : store.select(table, AUD::byintnumber))
            rows << QString::number(row.internalnumber) + row.operation;
        return rows;
    }

    // Takes the colour from the first cell and the text from clerk.lines(), so both must list the
    // rows in the same order.
    QStringList redLines() {
        const QAbstractItemModel& model = *clerk.window().widget().findChild<QTableView*>()->model();
        QStringList red;
        for (int line = 0; line < model.rowCount(); ++line)
            if (model.index(line, 0).data(Qt::ForegroundRole).value<QBrush>().color() == Qt::red)
                red << clerk.lines()[line];
        return red;
    }

    /// Presses Ctrl+Shift+R and closes each history that opens, and then the window.
    QStringList histories() {
        QStringList opened;
        // Closing one history brings up the next, so the loop runs until another window is in
        // front. The window the key was pressed in is closed afterwards, which leaves the caller
        // with the one beneath it.
        for (clerk.key(recordKey); clerk.procedure() == "BrowseAuditRecord"; clerk.press("Saída"))
            opened << clerk.text("Nome do Arquivo") + " " + clerk.text("ID do Registro").trimmed();
        clerk.closeWindow();
        return opened;
    }
};

TEST_F(AuditViewers, ListsWhatAFormDid) {
    clerk.start(PesquisaImoveis, std::nullopt).key(Qt::Key_F2).fill("Código do imóvel", "42");
    clerk.fill("Endereço", "Rua A").fill("Bairro", "Centro").fill("Cidade", "Niterói").fill("Estado", "RJ");
    clerk.fill("Código Cidade", "5865").fill("Dia da Cobrança", "5").press("OK");
    for (const char* bairro : {"Ingá", "Icaraí"})
        clerk.key(Qt::Key_F4).fill("Bairro", bairro).press("OK");

    // No LE rows appear, since each change finds the state before it in the previous row.
    EXPECT_THAT(cells(clerk.start(BrowseAUDIT).lines(), {0, 1, 5, 6, 8, 9}),
                ElementsAre("1|IMOVEIS|IN|1|CadastraImovei| 000042", "2|IMOVEIS|AL|1|CadastraImovei| 000042",
                            "3|IMOVEIS|AL|1|CadastraImovei| 000042"));
    clerk.key(Qt::Key_End).press("Consulta Registro");
    // The new value comes first, then the one held by row 2.
    EXPECT_THAT(redLines(), ElementsAre(u"BAIRRO: (Bairro:)|Icaraí|Ingá"));
}

TEST_F(AuditViewers, FindsRowsInEachOrder) {
    addProperty();
    addLandlord(50);
    addLandlord(7);
    AuditRow third = numbered(3);
    store.set(third, AUD::station, "ESTACAO-FINANCEIRO-2");
    const auto found = [&] { return clerk.highlighted().section(u'|', 0, 0); };
    clerk.start(BrowseAUDIT).type("3\n");
    EXPECT_EQ(found(), "3");
    EXPECT_EQ(clerk.highlighted().section(u'|', 7, 7), "ESTACAO-FINANCEIRO-2");
    clerk.tab("Chave de Pesquisa").type("42\n");
    EXPECT_EQ(found(), "1");
    // Rows 2 and 3 are both landlords. The first one found is row 2, with key 50, so within a
    // register the rows are not sorted by key.
    clerk.tab("Nome do Arquivo").type("l\n");
    EXPECT_EQ(found(), "2");
}

TEST_F(AuditViewers, AChangeShowsInRedBesideWhatWasThere) {
    Imovel imovel = addProperty();
    // Without the IN row the update has to write an LE row before its AL row, which gives the
    // window one row with nothing to compare and one with changes.
    store.select<AuditRow>().remove();
    imovel.aluguelatu = 1200;
    imovel.observacao = QString{130, u'x'};
    store.update(imovel);

    clerk.start(BrowseAUDIT).press("Consulta Registro");
    EXPECT_THAT(clerk.lines(), testing::IsSupersetOf(
                                   {"CEP: (CEP:)|24020-005", "ALUGUELATU: (Aluguel Atual:)|       1.000,00",
                                    "TELEFONE: (Telefone:)|(  21)2620-1234", "CEPADM: (CEP:)|00000-000",
                                    "VAGASGARAG: (Vagas na Garagem:)|  0"}));
    EXPECT_THAT(redLines(), IsEmpty());
    EXPECT_FALSE(clerk.isEnabled("Exibir Histórico"));

    clerk.press("Fechar").key(Qt::Key_Down).press("Consulta Registro");
    EXPECT_EQ(clerk.lines().size(), 63);
    // The list shows 120 of the 130 characters; the whole text comes from the button below.
    EXPECT_THAT(redLines(), ElementsAre("ALUGUELATU: (Aluguel Atual:)|       1.200,00|       1.000,00",
                                        "OBSERVACAO: (OBS:)|" + QString{120, u'x'} + "|Sem garagem"));
    // Thirty-nine steps down from the first line reach OBSERVACAO; a field added before it would
    // change the count.
    for (int line = 1; line < 40; ++line)
        clerk.key(Qt::Key_Down);
    EXPECT_EQ(clerk.press("Exibir Histórico").message(), imovel.observacao);
}

TEST_F(AuditViewers, EveryFieldOfARegisterIsInspected) {
    for (const Table* table : std::initializer_list<const Table*>{&IMO::table, &LOCD::table, &LOCT::table}) {
        const AnyRow blank = table->newRow();
        for (const Field* field : table->fields) {
            const AnyRow row = table->newRow();
            // The 7 is converted to the type of the field's blank value, so one number serves
            // fields of different types.
            field->set(*row, convertedLike(7, field->blank()));
            QStringList changed;
            // Compared with the blank row, the field that was set must be marked and no other.
            for (const InspectedField& line : InspectRecord(*table, *blank, *row))
                if (line.changed)
                    changed << line.caption.section(u':', 0, 0).toUpper();
            EXPECT_THAT(changed, ElementsAre(field->label()));
        }
    }
}

TEST_F(AuditViewers, TenantsShareAHistoryButNotTheirOriginals) {
    Locatario ana = addTenant("Ana"), bia = addTenant("Bia", 43);
    addTenant("Caio", 44, 1, 8);
    store.set(ana, LOCT::nomelocata, "Ana Maria");
    store.set(bia, LOCT::nomelocata, "Beatriz");

    clerk.start(PesquisaLocatarios, std::nullopt).key(recordKey);
    // The inserts are rows 1 to 3, and Caio's row 3 belongs to landlord 8. Ana's change finds
    // Bia's row as the latest under the shared key, so it writes 4 and 5; Bia's change then finds
    // Ana's and writes 6 and 7.
    EXPECT_THAT(cells(clerk.lines(), {0, 4}), ElementsAre("1|IN", "2|IN", "4|LE", "5|AL", "6|LE", "7|AL"));
    EXPECT_EQ(clerk.focus("?Browse:1").key(Qt::Key_End).text("Nº Interno"), "7");
    clerk.press("Consulta Registro");
    EXPECT_THAT(redLines(), ElementsAre(u"NOMELOCATA: (Locatário:)|Beatriz|Bia"));

    // Only Ana's own values can be taken into her form.
    for (clerk.closeWindow(); clerk.procedure() == "BrowseAuditRecord";)
        clerk.press("Saída");
    clerk.key(Qt::Key_Home).key(Qt::Key_F4).focus("?LOCT:NOMELOCATA").key(fieldKey);
    QStringList takeable;
    for (int line = 0; line < 6; clerk.key(Qt::Key_Down), ++line)
        takeable << clerk.highlighted().section(u'|', 2, 2) + (clerk.isEnabled("Recuperar") ? "+" : "-");
    EXPECT_THAT(takeable, ElementsAre("Ana+", "Bia-", "Ana+", "Ana Maria+", "Bia-", "Beatriz-"));
}

TEST_F(AuditViewers, ADeletedTenantComesBack) {
    const Locatario ana = addTenant();
    store.remove(ana);
    clerk.start(BrowseAUDIT).click("EX").press("Recupera Registro").answer("prestes a recuperar", "Não");
    EXPECT_FALSE(store.select<Locatario>().exists());

    clerk.press("Recupera Registro").answer("prestes a recuperar", "Sim").answer("sucesso para LOCATARIO");
    // The images are compared, so the tenant has to come back with its stored fields unchanged.
    EXPECT_EQ(imageOf(LOCT::table, store.select<Locatario>().first().value()), imageOf(LOCT::table, ana));
    // The recovery is itself audited, as an insert made from this window.
    EXPECT_EQ(cells(clerk.lines(), {5, 8}).back(), "IN|BrowseAUDIT");
}

TEST_F(AuditViewers, AnExistingLandlordIsCopiedOrReplaced) {
    Locador jose = addLandlord();
    addLandlord(20);
    addTenant();
    store.set(jose, LOCD::mensagem, "Outra");
    // The return type is spelled out because plain auto would return a copy of the clerk.
    const auto recover = [&]() -> Clerk& { return clerk.press("Recupera Registro").answer("já existe"); };

    clerk.start(BrowseAUDIT);
    // The highlighted row is the first, the IN row with the old message. The highest landlord
    // number is 20, so the copy becomes 21 and number 7 keeps its changed text.
    recover().answer("deseja apagar", "Não").answer("renumerar", "Sim").answer("sucesso para LOCADOR");
    EXPECT_EQ(store.find(LOCD::chave_01, 21).value().mensagem, u"Ligar à tarde");
    EXPECT_EQ(store.find(LOCD::chave_01, 7).value().mensagem, "Outra");

    recover().answer("deseja apagar", "Sim").answer("APAGAR", "Sim").answer("sucesso");
    EXPECT_EQ(store.find(LOCD::chave_01, 7).value().mensagem, u"Ligar à tarde");
    // Deleting the landlord in order to replace it does not cascade to the tenant.
    EXPECT_EQ(store.select<Locatario>().count(), 1);

    // The observer lets the delete pass, which has no `after`, and fails the insert that follows.
    // Landlord 7 must still be found, so the two steps stand or fall together.
    database.observe(LOCD::table, [](Store&, const Change& change) {
        if (change.after)
            throw Error{Fault::System, "Disco cheio"};
    });
    recover().answer("deseja apagar", "Sim").answer("APAGAR", "Sim");
    EXPECT_EQ(clerk.title(), u"Operação rejeitada");
    EXPECT_TRUE(store.find(LOCD::chave_01, 7));
}

TEST_F(AuditViewers, OnlyWhoMayWriteTheRegistersRecoversIntoThem) {
    const Imovel imovel = addProperty();
    store.remove(addTenant());
    store.insert(fieldRow("Fonseca", "Centro"));
    ensureFirstOperator(store);
    Supervision supervision{store, operators(store).front().number};
    const Operator reader = supervision.add({.login = "ANA", .name = "Ana"});
    // Both operators may enter the main area; only the second also holds Dados, the right that
    // recovery asks for.
    supervision.setRights(reader.number, mainArea, accessRight | Relatorios);
    const Operator writer = supervision.add({.login = "BIA", .name = "Bia"});
    supervision.setRights(writer.number, mainArea, accessRight | Dados);
    const QString refusal = "Você não tem permissão de acesso a esta função.";
    const auto unchanged = [&] {
        EXPECT_FALSE(store.select<Locatario>().exists());
        EXPECT_EQ(store.reread(imovel).value().bairro, "Centro");
    };

    session.user = reader;
    clerk.start(BrowseAUDIT).click("EX").press("Recupera Registro").answer(refusal);
    clerk.click("|AL|").press("Recupera Campo").answer(refusal);
    unchanged();

    // "Troca Login" while the last question waits.
    session.user = writer;
    clerk.click("EX").press("Recupera Registro");
    // The right is checked again after the answer; a check at the press alone would let this
    // recovery through.
    session.user = reader;
    clerk.answer("prestes a recuperar", "Sim").answer(refusal);
    unchanged();

    session.user = writer;
    clerk.click("EX").press("Recupera Registro").answer("prestes a recuperar", "Sim").answer("sucesso");
    clerk.click("|AL|").press("Recupera Campo").answer("recuperado com sucesso");
    EXPECT_EQ(store.select<Locatario>().first().value().nomelocata, "Ana");
    EXPECT_EQ(store.reread(imovel).value().bairro, "Fonseca");
}

TEST_F(AuditViewers, ARenumberedTenantFollowsItsOwnLeases) {
    const Locatario ana = addTenant("Ana", 42, 3);
    addTenant("Caio", 44, 90, 8);
    RecoverAuditedRecord(store, LOCT::table, ana, Recovery::Renumber);
    // Ana holds lease 3, so the copy gets 4. Caio's 90 belongs to another landlord and property
    // and does not count.
    EXPECT_TRUE(store.find(LOCT::chave_04, 7, 42, "A", 4));

    // After 255 there is no next number: the call throws and adds nothing, leaving Ana, Caio, the
    // copy and Zé.
    addTenant("Zé", 42, 255);
    EXPECT_THROW(RecoverAuditedRecord(store, LOCT::table, ana, Recovery::Renumber), Error);
    EXPECT_EQ(store.select<Locatario>().count(), 4);
}

TEST_F(AuditViewers, ADamagedImageIsNeitherShownNorWritten) {
    Imovel imovel = addProperty();
    store.set(imovel, IMO::bairro, "Ingá");
    AuditRow first = numbered(1);
    store.set(first, AUD::storedrecord, first.storedrecord.chopped(9));

    clerk.start(BrowseAUDIT).press("Recupera Registro").answer("danificado");
    clerk.press("Consulta Registro").answer("danificado");
    // The AL row is sound, but showing it takes the earlier values from row 1, so the message
    // names that row.
    clerk.click("AL").press("Consulta Registro").answer("auditoria 1 ");
    EXPECT_EQ(clerk.procedure(), "BrowseAUDIT");
    EXPECT_TRUE(IMO::table.isEqual(store.reread(imovel).value(), imovel));
}

TEST_F(AuditViewers, EachWindowOpensTheHistoriesOfWhatItShows) {
    addProperty();
    addLandlord();
    addTenant();
    const QString imovel = "IMOVEIS 000042", locador = "LOCADOR 000007", locatario = "LOCATARIO 000007";
    const auto formThenBrowse = [&] {
        clerk.key(Qt::Key_F4);
        // Kept in a variable because the form must be dealt with before the list beneath it;
        // within one expression the order of the two calls would not be fixed.
        const QStringList ofForm = histories();
        return ofForm + histories();
    };
    clerk.start(PesquisaImoveis, std::nullopt);
    // The first entry comes from the form, which gives the property alone; the other two come from
    // the list, which gives the tenant as well.
    EXPECT_THAT(formThenBrowse(), ElementsAre(imovel, imovel, locatario));
    clerk.start(PesquisaLocadores, std::nullopt);
    EXPECT_THAT(formThenBrowse(), ElementsAre(locador, locador, imovel, locatario));
    clerk.start(PesquisaLocatarios, std::nullopt);
    EXPECT_THAT(formThenBrowse(), ElementsAre(locatario, locatario, imovel));
    clerk.start(PesquisaCatalogo);
    EXPECT_THAT(formThenBrowse(), ElementsAre(imovel, imovel));
    clerk.start(PesquisaRecibos);
    EXPECT_THAT(histories(), ElementsAre(locador, locatario, imovel));
    for (const auto browse : {PesquisaBaixas, PesquisaContasPagar}) {
        clerk.start(browse);
        EXPECT_THAT(histories(), ElementsAre(imovel));
    }
}

TEST_F(AuditViewers, AnOldValueGoesIntoTheFormUnsaved) {
    Imovel imovel = addProperty();
    addLandlord();
    addTenant();
    store.set(imovel, IMO::bairro, "Ingá");
    AuditRow ofAnotherField = fieldRow("Niterói", "Rio");
    // Same property, other field: this row must not turn up in the history of IMO:BAIRRO.
    ofAnotherField.fieldname = "IMO:CIDADE";
    store.insert(ofAnotherField);

    clerk.start(PesquisaImoveis, std::nullopt).key(Qt::Key_F4).focus("Bairro").key(fieldKey);
    EXPECT_EQ(clerk.text("ID do Registro") + clerk.text("Nome do Campo"), "42IMO:BAIRRO");
    EXPECT_THAT(cells(clerk.lines(), {1, 2}), ElementsAre("IN|Centro", u"AL|Ingá"));
    EXPECT_EQ(clerk.press("Recuperar").text("Bairro"), "Centro");
    EXPECT_EQ(store.reread(imovel).value().bairro, u"Ingá");

    // A tenant's field on the property's form has a history, but its values cannot be taken from
    // here.
    clerk.focus("?LOCT:NOMELOCATA").key(fieldKey);
    EXPECT_THAT(cells(clerk.lines(), {2}), ElementsAre("Ana"));
    EXPECT_FALSE(clerk.isEnabled("Recuperar"));

    clerk.start(SelecionaBalancete).fill("Imóvel", "42").key(fieldKey);
    // The key opens nothing on this entry, so the window stays in front; on the control named
    // next, the history of LOCT:ENDERECO opens.
    EXPECT_EQ(clerk.procedure(), "SelecionaBalancete");
    EXPECT_EQ(clerk.focus("Imóvel+1").key(fieldKey).text("Nome do Campo"), "LOCT:ENDERECO");
}

TEST_F(AuditViewers, ARowAboutOneFieldIsShownRecoveredAndReplayed) {
    Imovel imovel = addProperty();
    store.insert(fieldRow("Fonseca", "Barreto"));
    // Twenty-six characters are too many for the district, so the replay below has to pass over
    // this row.
    store.insert(fieldRow("Barreto", QByteArray{26, 'x'}));

    clerk.start(BrowseAUDIT);
    EXPECT_FALSE(clerk.isEnabled("Recupera Campo"));
    clerk.key(Qt::Key_Down);
    EXPECT_FALSE(clerk.isEnabled("Recupera Registro"));
    EXPECT_EQ(clerk.text("?LOC:OldValue") + clerk.text("?LOC:NewValue"), "FonsecaBarreto");
    clerk.press("Recupera Campo").answer("recuperado com sucesso");
    EXPECT_EQ(store.reread(imovel).value().bairro, "Fonseca");

    // Without its "LE" row, the change is compared with the last whole record and the fields changed since.
    store.remove(numbered(4));
    clerk.key(Qt::Key_End).press("Consulta Registro");
    // Row 1 holds Centro, row 2 turns it into Barreto and row 3 is passed over, so the recovered
    // Fonseca stands beside Barreto.
    EXPECT_THAT(redLines(), ElementsAre("BAIRRO: (Bairro:)|Fonseca|Barreto"));
}

TEST_F(AuditViewers, AFieldThatCannotBeWrittenSaysWhy) {
    const Imovel imovel = addProperty();
    // Each case spoils one part of a sound row and gives a piece of the expected text. The last
    // two differ: three bytes are no whole key, while 43 in the first byte makes a well-formed key
    // of a property that does not exist.
    const std::pair<void (*)(AuditRow&), const char*> cases[] = {
        {[](AuditRow& row) { row.filename = "BANCOS"; }, "foi localizado no arquivo BANCOS"},
        {[](AuditRow& row) { row.fieldname = "IMO:ANDAR"; }, "Campo IMO:ANDAR"},
        {[](AuditRow& row) { row.fieldname = "IMO:CEP"; }, "Campo IMO:CEP"},
        {[](AuditRow& row) { row.oldvalue.fill('x', 26); }, "Campo IMO:BAIRRO"},
        {[](AuditRow& row) { row.fieldcardinalpos = 2; }, "Campo IMO:BAIRRO"},
        {[](AuditRow& row) { row.pkvalue.chop(1); }, "IMO:CHAVE_01 estrutura da chave"},
        {[](AuditRow& row) { row.pkvalue[0] = 43; }, "Erro localizado registro em IMOVEIS"},
    };
    for (const auto& [spoil, why] : cases) {
        AuditRow row = fieldRow("Fonseca");
        spoil(row);
        EXPECT_THAT([&] { RecoverAuditedField(store, row); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(why)));
    }
    // A failed call must leave the property as it was, even when the fault lies only in the value.
    EXPECT_TRUE(IMO::table.isEqual(store.reread(imovel).value(), imovel));

    // An empty old value is still a value: recovering it clears the field.
    RecoverAuditedField(store, fieldRow({}));
    EXPECT_EQ(store.reread(imovel).value().bairro, "");
}

TEST_F(AuditViewers, FieldValuesAreReadByTheirType) {
    // Each case holds a type, the raw bytes in hex and the text expected. Whole numbers have their
    // lowest byte first, so feff is 0xFFFE, which is -2 as a SHORT. A STRING ends at its zero
    // byte. Two bytes are too few for a LONG, so they are shown as hex.
    const std::array<const char*, 3> cases[] = {
        {"BYTE", "ff", "255"},
        {"SHORT", "feff", "-2"},
        {"ULONG", "ffffffff", "4294967295"},
        {"REAL", "000000000000f83f", "1.5"},
        {"BFLOAT4", "0000a084", "-10"},
        {"BFLOAT8", "0000000000004081", "1.5"},
        {"DECIMAL", "f0012345", "-123.45"},
        {"DECIMAL", "00000005", "0.05"},
        {"DATE", "1a0cea07", "26/12/2026"},
        {"TIME", "00051e0a", "10:30:05"},
        {"STRING", "53e90078", "Sé"},
        {"LONG", "0102", "01 02"},
    };
    // The two decimal places matter to the DECIMAL cases: the digits 12345 become 123.45.
    for (const auto& [type, hex, text] : cases)
        EXPECT_EQ(
            fieldValueText({.fieldtype = type, .declength = 7, .decplaces = 2}, QByteArray::fromHex(hex)),
            QString{text});
}

TEST_F(AuditViewers, PicturesMessagesAndRecoveriesOfARowAreShown) {
    AuditRow row = fieldRow({});
    row.fieldtype = "BLOB";
    QImage photo{600, 300, QImage::Format_RGB32};
    photo.fill(Qt::green);
    // The buffer writes straight into row.oldvalue, so the picture has to be saved before the row
    // is inserted.
    QBuffer file{&row.oldvalue};
    photo.save(&file, "PNG");
    store.insert(row);
    store.insert(MessageText{.messageid = 900, .message = "Tem certeza?"});
    // The record is plain text: message 900, button 02 and its caption, from which the window
    // makes its answer line.
    store.insert(AuditRow{.internalnumber = 2, .filename = "Message", .storedrecord = "00000900 02 Sim"});
    store.insert(AuditRecovery{.id = 1, .internalnumber = 2, .user = 3, .forced = 1});

    clerk.start(BrowseAUDIT).tick("Mostra campos BLOB como imagens");
    // Scaled down to 120 dialog units, a quarter of the average character each.
    const int side = 120 * clerk.window().widget().fontMetrics().averageCharWidth() / 4;
    // Scaling shows only if the picture is wider than its place; otherwise the size check below
    // would prove nothing.
    ASSERT_LT(side, 600);
    EXPECT_TRUE(
        std::ranges::any_of(clerk.window().widget().findChildren<QLabel*>(), [&](const QLabel* label) {
            return label->isVisible() && label->pixmap().size() == QSize{side, side / 2};
        }));
    // Row 1 has no recovery; the one entered above belongs to row 2.
    EXPECT_THAT(clerk.lines("List"), IsEmpty());
    EXPECT_THAT(cells(clerk.click("Message").lines("List"), {0, 3, 4}), ElementsAre("3|1|0"));
    clerk.press("Consulta Registro").answer("Respondido: Sim (botão 02)");
}

TEST_F(AuditViewers, AValueSlowToDrawAsAPictureNeverHoldsTheWindowAndIsNotDrawnAgain) {
    // Minutes of drawing, before; nothing after.
    AuditRow row = fieldRow(wordyWmf(2000), {});
    row.fieldtype = "BLOB";
    store.insert(row);
    // The count may already include pictures drawn earlier, so only the difference is compared.
    const int drawn = imagesDrawn();
    bool closedWhileDrawing = false;
    // As soon as a picture is pending, this closes the window and lets events run. The flag is set
    // only if the window has gone while the drawing is still pending, which shows that closing did
    // not wait for it.
    clerk.meanwhile([] { return imagesPending() > 0; },
                    [&] {
                        clerk.window().framed().close();
                        QCoreApplication::processEvents();
                        closedWhileDrawing = clerk.procedure() != "BrowseAUDIT" && imagesPending() > 0;
                    });
    clerk.start(BrowseAUDIT).tick("Mostra campos BLOB como imagens");
    EXPECT_TRUE(closedWhileDrawing);
    clerk.settle();

    clerk.start(BrowseAUDIT).tick("Mostra campos BLOB como imagens");
    EXPECT_TRUE(
        std::ranges::none_of(clerk.window().widget().findChildren<QLabel*>(), [](const QLabel* label) {
            return label->isVisible() && !label->pixmap().isNull();
        }));
    // One drawing covers both visits: the second shows no picture and does not start again.
    EXPECT_EQ(imagesDrawn(), drawn + 1);
}

TEST_F(AuditViewers, NumbersDatesAndTimesStandAtTheRight) {
    addProperty();
    store.insert(AuditRecovery{.id = 1, .internalnumber = 1, .user = 3, .forced = 1});
    // Each column as its cells' alignment over its heading's, by the first letter.
    const auto alignments = [this](int list) {
        const auto views = clerk.window().widget().findChildren<QTableView*>();
        const QAbstractItemModel& model = *views.at(list)->model();
        const auto letter = [](const QVariant& alignment) {
            const auto horizontal = alignment.toInt() & Qt::AlignHorizontal_Mask;
            return horizontal == Qt::AlignRight ? u'R' : horizontal == Qt::AlignHCenter ? u'C' : u'L';
        };
        QStringList columns;
        for (int column = 0; column < model.columnCount(); ++column)
            columns << QString{letter(model.index(0, column).data(Qt::TextAlignmentRole))} +
                           letter(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole));
        return columns.join(u' ');
    };
    clerk.start(BrowseAUDIT);
    EXPECT_EQ(alignments(0), "RC LL RC RC RC CC CL LL LL LL");
    EXPECT_EQ(alignments(1), "RR RR RR RR RR");
    clerk.start(PesquisaImoveis, std::nullopt).key(recordKey);
    // If no history opened, the lists read below would belong to another window.
    ASSERT_EQ(clerk.procedure(), "BrowseAuditRecord");
    EXPECT_EQ(alignments(0), "RR RR RR RR LL LL LL");
    EXPECT_EQ(alignments(1), "RR RR RR LL LL");
}

TEST_F(AuditViewers, APurgeMovesOldRowsAndKeepsEachChangeWithItsOriginal) {
    Imovel imovel = addProperty();
    Locador jose = addLandlord();
    // With the inserts gone, each change below writes a pair: rows 1 and 2 for the property, 3 and
    // 4 for the landlord.
    store.select<AuditRow>().remove();
    AuditRow purgedBefore{.internalnumber = 10, .operation = "IN"};
    store.insert(AUDB::table, purgedBefore);
    store.set(imovel, IMO::bairro, "Ingá");
    store.set(jose, LOCD::nomelocado, "Zé");
    AuditRow pastMidnight = last();
    // Row 4 is now dated tomorrow. Row 3 is still dated today and would be moved by its own date,
    // but it has to stay with its change.
    store.set(pastMidnight, AUD::date, today() + 1);

    // Pressed without filling in a date, OK moves nothing.
    clerk.start(RangCleanAudit).press("OK");
    EXPECT_EQ(trail(AUD::table).size(), 4);
    clerk.start(RangCleanAudit).fill("Exclui Até", "26122026").press("OK");
    EXPECT_TRUE(IniFile{R"(.\varenso.INI)"}.sections().contains("CleanAudit"));
    EXPECT_THAT(trail(AUD::table), ElementsAre("3LE", "4AL"));
    // The backup already ends at 10, so the moved rows are renumbered 11 and 12. They remain
    // neighbours, which lets the window below find the original of the change.
    EXPECT_THAT(trail(AUDB::table), ElementsAre("10IN", "11LE", "12AL"));

    clerk.start(BrowseAUDITBck).click("AL").press("Consulta Registro");
    EXPECT_THAT(redLines(), ElementsAre(u"BAIRRO: (Bairro:)|Ingá|Centro"));
}

TEST_F(AuditViewers, ACancelledPurgeLosesNoRowAndPartsNoPair) {
    Transaction transaction{store};
    // An even LE row and the odd AL row after it are a pair: 2 and 3, 4 and 5, up to 600 and 601.
    for (int number = 1; number <= 601; ++number)
        store.insert(
            AuditRow{.internalnumber = number, .date = today(), .operation = number % 2 ? "AL" : "LE"});
    transaction.commit();

    Progress progress;
    progress.cancelAfter(1);
    EXPECT_THROW(CleanAudit(store, today(), progress), Cancelled);
    // Row 500 is the LE of 501, so the part done before the cancel ends at 499. The 499 rows moved
    // and the 102 left make up the 601.
    EXPECT_EQ(trail(AUDB::table).back(), "499AL");
    EXPECT_EQ(trail(AUD::table).front(), "500LE");
    EXPECT_EQ(trail(AUD::table).size(), 102);
}

TEST_F(AuditViewers, SearchKeysAreRebuiltPastADamagedRow) {
    addLandlord();
    addProperty();
    for (AuditRow row : store.select<AuditRow>().all()) {
        row.searchkey = "?";
        // Row 1 loses nine bytes of its image; chop(0) leaves row 2 as it is.
        row.storedrecord.chop(row.internalnumber == 1 ? 9 : 0);
        store.update(row);
        store.insert(AUDB::table, row);
    }
    clerk.start(ReprocessExposedKeyBck).answer("auditoria 1 ");
    // Row 1 is reported and the run goes on to row 2. The live trail still has its "?", as each
    // procedure works on its own table.
    EXPECT_EQ(store.select(AUDB::table).last().value().searchkey + last().searchkey, " 000042?");
    clerk.start(ReprocessExposedKey).answer("danificado");
    EXPECT_EQ(numbered(1).searchkey + numbered(2).searchkey, "? 000042");
    EXPECT_THAT(IniFile{R"(.\varenso.INI)"}.sections(),
                testing::IsSupersetOf({"ReprocessExposedKey", "ReprocessExposedKeyBck"}))
        << "their progress windows remember their places";
}

} // namespace
} // namespace varenso
