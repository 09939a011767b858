/*
 * Checks how a query grid becomes filter and order texts, and what those texts then select, print
 * and delete. A test fills the grid through ask() or newQuery() and adjusts its columns; rows(),
 * view() and report() go through run(), which builds both texts from the grid, so the grid must be
 * complete before they are called. The texts stay in a shared member, which lets a test compare
 * their wording with the rows they selected. Faulty cells, names and pictures must be refused with
 * a message, and deletes are checked against later changes, locks, dependent records and rights.
 */
#include "base/folders.h"
#include "base/ini_file.h"
#include "base/text_file.h"
#include "core/opening.h"
#include "core/tables/agency.h"
#include "core/tables/financial.h"
#include "core/tables/ledger.h"
#include "core/tables/payables.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "core/tables/support.h"
#include "core/warnings.h"
#include "listings/query/pages/qbe_relatorio.h"
#include "listings/query/rules/offered_tables.h"
#include "listings/query/rules/query_lines.h"
#include "listings/query/rules/saved_queries.h"
#include "services/access.h"
#include "support/data_test.h"
#include "support/pdf.h"
#include "ui/kit/window.h"

namespace varenso {
namespace {

using enum QbeMode;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A fresh fixture is made for each test, so the store starts with the same three properties and
// three ledger lines. Within one test, grid, texts and setup keep what the last step left in them.
class QueryRules : public DataTest {
protected:
    QueryRules() {
        // Braced initializers are evaluated from left to right, so aluguelatu gets the code after
        // its increment: property 99 has 100 in both aluguelant and aluguelatu, property 100 has
        // 101 and property 101 has 102. The equal pair is what lets a comparison of the two fields
        // leave one row out.
        for (int code = 99; const char* estado : {"RJ", "SP", "MG"})
            store.insert(
                Imovel{.codigoimov = code++, .estado = estado, .aluguelant = 100, .aluguelatu = code});
        // exchange() returns the old value and stores the next one, so the three dates get -10,
        // -20 and -30, which add up to -60.
        for (int valor = -10; const Date day : {Date{31, 1, 2003}, Date{1, 2, 2003}, Date{1, 3, 2003}})
            store.insert(Lancamento{.datareceita = day, .valor = std::exchange(valor, valor - 10)});
    }

    // The label must be the name a column has now. A test that renames a column therefore sets its
    // modes and criteria first, and reaches it by the old label again only after ask() has built a
    // new grid. The reference is lost when the grid is replaced.
    QbeColumn& column(const QString& label) {
        return *std::ranges::find(grid.columns, label, &QbeColumn::name);
    }

    /// A new query that shows one field and has one criterion.
    void ask(const QString& label, const QString& criterion) {
        // Any label that does not start with IMO opens the ledger. The cast lets the conditional
        // yield a const Table& for either table.
        grid = newQuery(label.startsWith("IMO") ? static_cast<const Table&>(IMO::table) : BAL::table);
        column(label).modes[0] = On;
        column(label).criteria[0] = criterion;
    }

    // Both texts are rebuilt from the grid on every call, and a fault in either fails the test.
    // The EXPECTs do not stop it, so a QueryRun is still made from whatever the texts hold. The
    // texts remain afterwards for the test to read.
    QueryRun run() {
        EXPECT_THAT(BuildQueryFilter(grid, QbePurpose::Execution, texts), IsEmpty());
        EXPECT_THAT(BuildQueryOrder(grid, QbePurpose::Execution, texts), IsEmpty());
        return {grid, texts};
    }

    // Each call starts a new walk and takes what a single next() gives, so changes made to the
    // store between two calls are seen.
    std::vector<AnyRow> rows() { return QueryWalk{run()}.next(store, progress); }

    /// The lines of the view, with ";" between them.
    QString view() {
        const std::vector<AnyRow> selected = rows();
        QueryLines lines{grid, setup};
        // complete() comes after the last rows have been added, and before the totals are read.
        lines.add(selected);
        lines.complete();
        QStringList all;
        // The total lines come before the records, and they alone have a label. simplified()
        // removes the blanks around empty cells, so a count of two reads "Conta 2" and a record
        // "000100 SP". A query without rows or totals gives an empty string.
        for (int line = 0; line < lines.totalLines() + lines.records(); ++line) {
            QString text = line < lines.totalLines() ? lines.label(line) : "";
            for (int cell = 0; cell < std::ssize(lines.columns()); ++cell)
                text += u' ' + lines.text(line, cell);
            all << text.simplified();
        }
        return all.join(u';');
    }

    // Prints the same rows to a PDF and reads it back, so that tests see the text as it lies on
    // the pages.
    PdfReader report() {
        Report pages;
        printQuery(pages, grid, setup, rows(), progress);
        return PdfReader{pages.finish()};
    }

    QbeGrid grid;
    QbeTexts texts;
    QbeSetup setup;
    Progress progress;
};

TEST_F(QueryRules, CriteriaGiveTheirTextsAndRows) {
    // Each case holds the field, the criterion as typed, the filter without its outer parentheses,
    // and the rows expected. A bare value gets "=" and the field is repeated after AND or OR, but
    // words within quotes are not split. The spelling and blanks typed around "and" survive. With
    // -19.999 the value -20,00 is still selected, which it would not be if the criterion were
    // rounded to two decimals first.
    const std::array<QString, 4> cases[] = {
        {"IMO:ESTADO", "= 'RJ'", "IMO:ESTADO = 'RJ'", "RJ"},
        {"IMO:ESTADO", "<> 'SP'", "IMO:ESTADO <> 'SP'", "RJ;MG"},
        {"IMO:ESTADO", "'RJ' OR 'SP'", "IMO:ESTADO = 'RJ' OR IMO:ESTADO = 'SP'", "RJ;SP"},
        {"IMO:CODIGOIMOV", "100", "IMO:CODIGOIMOV = 100", "000100"},
        {"IMO:CODIGOIMOV", ">= 100 AND <= 200", "IMO:CODIGOIMOV >= 100 AND IMO:CODIGOIMOV <= 200",
         "000100;000101"},
        {"BAL:DATARECEITA", ">= '01/02/2003' AND <= '28/02/2003'",
         "BAL:DATARECEITA >= DEFORMAT('01/02/2003',@d06) AND BAL:DATARECEITA <= DEFORMAT('28/02/2003',@d06)",
         "01/02/2003"},
        {"IMO:ESTADO", "'RJ'   and 'SP'", "IMO:ESTADO = 'RJ' and IMO:ESTADO =  'SP'", ""},
        {"IMO:ESTADO", "'BED AND  D''OR'", "IMO:ESTADO = 'BED AND  D''OR'", ""},
        {"IMO:ESTADO", "0", "IMO:ESTADO = 0", ""},
        {"IMO:ALUGUELATU", ">IMO:ALUGUELANT", "IMO:ALUGUELATU >IMO:ALUGUELANT", "101,00;102,00"},
        {"BAL:VALOR", "< -19.999", "BAL:VALOR < -19.999", "-20,00;-30,00"},
    };
    for (const auto& [label, criterion, text, selected] : cases) {
        ask(label, criterion);
        // view() has to run before the text is compared, because it is what fills texts.filter.
        // The blank at the end of the filter is part of the expected text.
        EXPECT_EQ(view(), selected) << criterion.toStdString();
        EXPECT_EQ(texts.filter, "((" + text + ")) ");
    }
}

TEST_F(QueryRules, RowsAreAlternativesAndColumnsSort) {
    ask("IMO:CODIGOIMOV", "> 5");
    // The grid needs three rows before the third criterion counts. Criteria in one row are joined
    // by AND and rows by OR; the second row holds only blanks and drops out, instead of becoming
    // an alternative that lets everything through.
    grid.rows = 3;
    column("IMO:ESTADO").criteria = {"'RJ'", "  ", "'SP'"};
    column("IMO:ESTADO").modes = {OnCount, OffDown};
    column("IMO:SEQUENCIAI").modes = {OffUp};
    // MG meets neither alternative, which leaves two rows. Their IMO:SEQUENCIAI is the same, so
    // the descending state decides and SP comes before RJ. The Off modes sort without showing a
    // column, and OnCount gives the count as well as the state.
    EXPECT_EQ(view(), "Conta 2;000100 SP;000099 RJ");
    EXPECT_EQ(texts.filter, "((IMO:CODIGOIMOV > 5) AND (IMO:ESTADO = 'RJ')) OR ((IMO:ESTADO = 'SP')) ");
    EXPECT_EQ(texts.order, "+IMO:SEQUENCIAI,-IMO:ESTADO");

    // For reading, the same grid gives the headings in place of the field names, and line breaks
    // between the alternatives and the sort fields.
    EXPECT_THAT(BuildQueryFilter(grid, QbePurpose::Reading, texts), IsEmpty());
    EXPECT_THAT(BuildQueryOrder(grid, QbePurpose::Reading, texts), IsEmpty());
    EXPECT_EQ(texts.filter, "    ((Código do Imóvel > 5) AND (UF = 'RJ'))\r\n OR ((UF = 'SP'))\r\n ");
    EXPECT_EQ(texts.order, " + Sequência do Locatário\r\n - UF\r\n");
}

TEST_F(QueryRules, FaultsOfTheGridAreNamed) {
    // The quote is never closed, so the cell cannot be read; the message gives the heading of the
    // column and the row, counted from 1.
    ask("IMO:ESTADO", "'RJ");
    grid.rows = 2;
    EXPECT_THAT(BuildQueryFilter(grid, QbePurpose::Execution, texts),
                ElementsAre(QString{"Erro no filtro em UF linha nº 1"}));
    // A column may carry one sort direction over all its rows. Here the second row brings another,
    // and it is the row that is named.
    column("IMO:ESTADO").modes = {OnUp, OffDown};
    EXPECT_THAT(BuildQueryOrder(grid, QbePurpose::Execution, texts),
                ElementsAre("    A ordem de 'UF' na linha 2 tem um erro."));
    // Now the mode that shows the column stands in the faulty row, and the message that no column
    // is shown is expected too. The two order messages differ in their last word, and the match is
    // exact.
    column("IMO:ESTADO").modes = {OffDown, OnUp};
    EXPECT_THAT(BuildQueryOrder(grid, QbePurpose::Execution, texts),
                ElementsAre("    A ordem de 'UF' na linha 2 tem um error.",
                            QString{"    Você não selecionou nenhuma coluna para mostrar."}));
}

TEST_F(QueryRules, ACellIsAnExpressionOfItsOwn) {
    // Each of these must be refused as a whole. Some are no value for a date, such as the 31st of
    // February; others close the cell's parenthesis and would carry the filter on to BAL:VALOR,
    // for which tabs serve as well as blanks.
    for (const char* criterion :
         {"1; DROP TABLE x", "'31/02/2003'", "'abc'", "IMO:ESTADO", "random()", "1 OR", "1)", "1 + 1",
          "=100))OR((BAL:VALOR<>0", "= 100) OR (BAL:VALOR <> 0", "(= 1", "1\tOR\tBAL:VALOR\t<>\t0"}) {
        ask("BAL:DATARECEITA", criterion);
        // The marker shows that a build with faults leaves the earlier text alone, instead of
        // handing back half a filter.
        texts.filter = "kept";
        EXPECT_THAT(BuildQueryFilter(grid, QbePurpose::Execution, texts),
                    ElementsAre("Erro no filtro em " + column("BAL:DATARECEITA").header + " linha nº 1"))
            << criterion;
        EXPECT_EQ(texts.filter, "kept");
    }

    // What a filter text may still hold that the rows cannot take runs nothing, and says so.
    texts = {"((BAL:VALOR = 1", ""};
    EXPECT_THAT(
        [&] { (void)QueryRun(grid, texts); }, testing::Throws<Error>(testing::Truly([](const Error& error) {
            return error.warning().number == 36 && messageFor(error).text.endsWith("Nada foi executado.");
        })));
}

TEST_F(QueryRules, NamesAndPicturesFromFilesAreCheckedBeforeTheyFilter) {
    ask("IMO:ESTADO", "'RJ'");
    // The name is changed last, because ask() finds its column by name. Put into the filter as it
    // stands, it would add a condition that every property meets.
    column("IMO:ESTADO").name = "IMO:CODIGOIMOV > 0 OR IMO:ESTADO";
    EXPECT_THAT(
        BuildQueryFilter(grid, QbePurpose::Execution, texts),
        ElementsAre(testing::Truly([](const QString& fault) { return fault.contains("não é de IMOVEIS"); })));

    // A name of the table is still refused under the heading and values of another of its fields.
    ask("IMO:ESTADO", "'RJ'");
    column("IMO:ESTADO").name = "IMO:BAIRRO";
    EXPECT_THAT(
        BuildQueryFilter(grid, QbePurpose::Execution, texts),
        ElementsAre(testing::Truly([](const QString& fault) { return fault.contains("não é de IMOVEIS"); })));

    // There is no criterion here, so that the order is the thing under test: the altered name
    // would bring in a second sort field after its comma.
    ask("IMO:ESTADO", "");
    column("IMO:ESTADO").modes[0] = OnUp;
    column("IMO:ESTADO").name = "IMO:ESTADO,-IMO:CODIGOIMOV";
    EXPECT_THAT(
        BuildQueryOrder(grid, QbePurpose::Execution, texts),
        ElementsAre(testing::Truly([](const QString& fault) { return fault.contains("não é de IMOVEIS"); })));

    ask("BAL:DATARECEITA", "'01/02/2003'");
    // The picture is written into the filter inside DEFORMAT(), so it must be checked just as a
    // name is.
    column("BAL:DATARECEITA").picture = "@d06) OR (BAL:VALOR <> 0";
    EXPECT_THAT(
        BuildQueryFilter(grid, QbePurpose::Execution, texts),
        ElementsAre(testing::Truly([](const QString& fault) { return fault.contains("não é válido"); })));
    // With the picture put right, the same grid finds its row, so the picture alone was the reason
    // for the refusal.
    column("BAL:DATARECEITA").picture = "@d06";
    EXPECT_EQ(view(), "01/02/2003");
}

TEST_F(QueryRules, TotalsOfNegativeValuesAndOfDates) {
    ask("BAL:VALOR", "");
    grid.rows = 4;
    // One column can give a different total in each row of the grid. The values are all negative,
    // so a maximum that started from zero would show 0,00 instead of -10,00.
    column("BAL:VALOR").modes = {OnSum, OnAvrg, OnMin, OnMax};
    column("BAL:DATARECEITA").modes = {OnCount};
    // Sections 0 to 4 are the five total lines; the records after them are cut off.
    EXPECT_EQ(view().section(u';', 0, 4),
              QString{"Conta 3;Soma -60,00;Média -20,00;Míni. -30,00;Máxi. -10,00"});
    EXPECT_THAT(report().lines(), Contains("3 -10,00"));
}

TEST_F(QueryRules, TheMailPasswordReadsAsEmpty) {
    // The order of insertion matters. Sorted by the stored passwords, "abc" would put A first; B;A
    // shows that they are compared as equal and that the rows keep their order.
    store.insert(Usuario{.usuarioempresa = "B", .senha_usuario = "segredo"});
    store.insert(Usuario{.usuarioempresa = "A", .senha_usuario = "abc"});
    grid = newQuery(USU::table);
    column("USU:USUARIOEMPRESA").modes = {On};
    column("USU:SENHA_USUARIO").modes = {OnUp};
    EXPECT_EQ(view(), "B;A");
    // Both stored passwords are greater than 'a', so a row found here would tell something about
    // its password. An empty value matches neither.
    column("USU:SENHA_USUARIO").criteria = {"> 'a'"};
    EXPECT_EQ(view(), "");
}

TEST_F(QueryRules, TheShippedFieldListOffersEveryFieldUnderAClerksHeading) {
    for (const Table* table : offeredTables()) {
        const QbeGrid offered = newQuery(*table);
        const std::span<const Field* const> fields = recordFields(*table);
        // This has to be an ASSERT, since the loop below uses one index for both lists.
        ASSERT_EQ(std::ssize(offered.fields()), std::ssize(fields)) << table->label().toStdString();
        QSet<QString> headings;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const QbeColumn& column = offered.fields()[i];
            EXPECT_EQ(column.name, table->labelOf(*fields[i]));
            EXPECT_TRUE(Picture{column.picture}.isValid()) << column.name.toStdString();
            EXPECT_FALSE(column.header.isEmpty()) << column.name.toStdString();
            // Two columns under one heading could not be told apart in the view or the report.
            EXPECT_FALSE(headings.contains(column.header)) << column.name.toStdString();
            headings.insert(column.header);
        }
    }
    EXPECT_EQ(newQuery(BAL::table).columns.at(3).header, "Data da Receita");
    EXPECT_EQ(newQuery(LOCD::table).columns.at(1).header, "Código do Cliente");

    // A count that a slip of the hand made huge offers the fields that there are, and no more.
    IniFile{R"(.\varenso.qbe)"}.set("IMOVEIS", "FIELDS", 100'000);
    // newQuery() reads the field list again, so the altered count is already in force here.
    EXPECT_EQ(std::ssize(newQuery(IMO::table).fields()), std::ssize(recordFields(IMO::table)));
}

TEST_F(QueryRules, EveryOfferedTableOpensWhereItLies) {
    // IMPORTA is read from a text file and Paths from the program database. Each gets one known
    // row, so the checks below show that the query went to the right place.
    writeLines(sandbox.path("data/IMPORTA"), {"02RETORNO"});
    Store{openProgramDatabase()}.insert(DataFolderRow{.path = "../data"});
    QHash<QString, QString> views;
    for (const Table* table : offeredTables()) {
        grid = newQuery(*table);
        grid.setMode(0, 0, On);
        views[table->label()] = view();
    }
    // The map holds one entry for each label, so two tables sharing a label would make this number
    // too small.
    EXPECT_EQ(views.size(), 29);
    EXPECT_EQ(views["IMPORTA"], "02RETORNO");
    EXPECT_EQ(views["Paths"], "../data");
    EXPECT_EQ(offeredTable("OPERADORES"), nullptr);
}

TEST_F(QueryRules, ColumnsThatDoNotFitAreDropped) {
    grid = newQuery(IMO::table);
    EXPECT_EQ(grid.fields().size(), 58);
    // The fields start at index 1 of columns. Thirty short headings are more than the page takes:
    // the line expected below ends at C13, and the rest are left out.
    for (int number = 1; number <= 30; ++number) {
        grid.columns[number].modes = {On};
        grid.columns[number].header = "C" + QString::number(number);
    }
    const PdfReader pdf = report();
    EXPECT_EQ(pdf.pageSize(), QSize(297, 210));
    EXPECT_THAT(pdf.lines(), Contains("Pesquisa IMOVEIS"));
    EXPECT_THAT(pdf.lines(), Contains("C1 C2 C3 C4 C5 C6 C7 C8 C9 C10 C11 C12 C13"));

    // Even with both width limits at zero, printing has to end and give at least one page.
    setup.layout.narrowestColumn = setup.layout.widestColumn = 0;
    Report narrow;
    printQuery(narrow, grid, setup, rows(), progress);
    EXPECT_FALSE(narrow.finish().pages.isEmpty());
}

TEST_F(QueryRules, ATotalRestartsOnlyWithABreakInItsRow) {
    ask("BAL:VALOR", "");
    grid.rows = 2;
    // The break on the date stands in the second row and the sum in the first, so the sum runs on
    // over all three dates to -60,00.
    column("BAL:DATARECEITA").modes = {Off, OnBreak};
    column("BAL:VALOR").modes = {OnSum, Off};
    EXPECT_THAT(report().lines(), Contains("-60,00"));

    // With the sum moved to the row of the break, it starts again at each date. Three dates give
    // three pages, and on the last one -30,00 appears twice: as the record and as the sum of its
    // group.
    column("BAL:VALOR").modes = {Off, OnSum};
    setup.layout.pageAtBreak = 1;
    const PdfReader pdf = report();
    EXPECT_EQ(pdf.pageCount(), 3);
    EXPECT_THAT(pdf.lines(3), testing::IsSupersetOf({"Data da Receita: 01/03/2003", "Soma"}));
    EXPECT_THAT(pdf.lines(3), Contains("-30,00").Times(2));
}

TEST_F(QueryRules, ADeleteSparesRowsThatCameOrChangedAfterTheCount) {
    ask("BAL:VALOR", "< 0");
    // These are the rows as they were when counted. One is then changed to 5, one is removed and a
    // new -40 arrives, so only the third is left to delete.
    const std::vector<AnyRow> counted = rows();
    store.insert(Lancamento{.valor = -40});
    store.setField(*counted[0], BAL::valor, Decimal{5});
    store.remove(*counted[1]);
    deleteQueriedRows(store, 0, run(), counted, progress);
    ask("BAL:VALOR", "");
    EXPECT_EQ(view(), "5,00;-40,00");
}

TEST_F(QueryRules, ADeleteThatCannotBeDoneNamesItsTableAndDeletesNothingMore) {
    ask("BAL:VALOR", "< 0");
    const std::vector<AnyRow> counted = rows();
    Store otherWorkstation{database};
    // The open transaction of a second store keeps the delete from writing. It sits in an optional
    // so that it can be ended before the rows are counted.
    std::optional<Transaction> busy{std::in_place, otherWorkstation};
    EXPECT_THAT([&] { deleteQueriedRows(store, 0, run(), counted, progress); },
                testing::Throws<Error>(testing::Truly([](const Error& error) {
                    return error.warning().number == 17 && error.warning().name == "LBALANCETE";
                })));
    busy.reset();
    EXPECT_EQ(store.select<Lancamento>().count(), 3);
}

TEST_F(QueryRules, ASavedQueryOutlivesAChangedFieldListAndAHostileName) {
    ask("IMO:TIPOLOCACA", "'RESID'");
    grid.action = QbeAction::Report;
    // The columns are moved before saving, because their order is part of what a saved query must
    // bring back.
    std::swap(grid.columns[1], grid.columns[3]);
    SaveQbeQuery("x", grid);
    SaveQbeQuery("x", grid);
    // Taken as a condition instead of a name, this would match every saved query; value() below
    // would then throw because "x" was gone.
    DeleteQbeQuery("x' OR 'a'='a");
    IniFile{R"(.\varenso.qbe)"}.set("IMOVEIS", "FIELDS", 4);

    grid = LoadQbeQuery("x").value();
    EXPECT_EQ(grid.action, QbeAction::Report);
    // Four fields give five columns, since the column at index 0 is not one of the fields.
    // TIPOLOCACA, moved to the first place, is still there with its criterion.
    ASSERT_EQ(grid.columns.size(), 5);
    EXPECT_EQ(grid.columns[1].criteria[0], "'RESID'");
    EXPECT_EQ(grid.columns[3].name, "IMO:CODIGOIMOV");
}

TEST_F(QueryRules, ADeleteGoesAsTheRegistersOwnAndAllAtOnce) {
    const Date due{10, 1, 2027};
    store.insert(Locatario{.codigoimov = 99, .sequenciai = 1, .situacao = "A"});
    // Two ledger lines of 100 and 50 stand behind one INADIMPLENTES record of 150, for the same
    // property and date.
    for (const auto& [conta, valor] : {std::pair{1, 100}, {2, 50}})
        store.insert(Lancamento{.datareceita = due,
                                .codigoimovel = 99,
                                .codigoconta_1 = 1,
                                .codigoconta_2 = conta,
                                .valor = valor,
                                .tipolancamento = "R"});
    store.insert(Inadimplente{.codigo_adm = 99, .data_vencim = due, .valor_recibo = 150});

    ask("BAL:VALOR", "= 50");
    // Deleting the line of 50 must also lower the record to 150 - 50 = 100, as a plain delete of
    // the row would not.
    deleteQueriedRows(store, 0, run(), rows(), progress);
    EXPECT_EQ(store.select<Inadimplente>().first()->valor_recibo, 100);

    ask("IMO:CODIGOIMOV", "99");
    deleteQueriedRows(store, 0, run(), rows(), progress);
    EXPECT_EQ(store.select<Locatario>().count(), 0);
    EXPECT_EQ(store.select<Inadimplente>().count(), 0);
    // The count is limited to property 99, because the three lines of the fixture belong elsewhere
    // and stay.
    EXPECT_EQ(store.select<Lancamento>().where(BAL::codigoimovel == 99).count(), 0);

    // An account that a payable still names holds back the delete of every account.
    store.insert(Conta{.codigoconta_1 = 1, .codigoconta_2 = 1});
    store.insert(Conta{.codigoconta_1 = 2, .codigoconta_2 = 7});
    store.insert(ContaPagar{.codigo_da_conta_1 = 2, .codigo_da_conta_2 = 7});
    grid = newQuery(PLA::table);
    grid.setMode(0, 0, On);
    // Account 1.1 is free and could go, but 2.7 is held by the payable. Both are still there
    // afterwards, so the delete is undone as a whole.
    EXPECT_THAT([&] { deleteQueriedRows(store, 0, run(), rows(), progress); },
                testing::Throws<Error>(testing::Truly([](const Error& error) {
                    return error.warning().number == 13 && error.warning().name == "CONTPAG";
                })));
    EXPECT_EQ(store.select<Conta>().count(), 2);
}

TEST_F(QueryRules, OnlyWhoMayDeleteInTheProgramsOwnWindowsDeletesHere) {
    ensureFirstOperator(store);
    const int supervisor = operators(store).front().number;
    Supervision supervision{store, supervisor};
    const int clerk = supervision.add({.login = "ANA", .name = "Ana"}).number;
    // Turns the exception of a refusal into false, so that many tables can be checked in a loop.
    const auto allows = [&](const char* label, int who) {
        try {
            checkMayDelete(store, who, *offeredTable(label));
            return true;
        } catch (const Error&) {
            return false;
        }
    };

    supervision.setRights(clerk, mainArea, MayOpen | unsigned{Relatorios});
    for (const char* label : {"LBALANCETE", "INADIMPLENTES", "IMOVEIS", "TAXAS", "WORK_1"})
        EXPECT_FALSE(allows(label, clerk)) << label;
    for (const char* label : {"LBALANCETE", "TAXAS", "WORK_1"})
        EXPECT_TRUE(allows(label, supervisor)) << label;
    // These tables are offered for queries, yet even the supervisor may not delete from them.
    for (const char* label : {"Audit", "AuditBck", "AuditNew", "AuditRec", "RunTimeF", "IMPORTA"})
        EXPECT_FALSE(allows(label, supervisor)) << label;

    // This one right covers the ledger and INADIMPLENTES, but does not reach the tenants.
    supervision.setRights(clerk, mainArea, MayOpen | unsigned{ExcluiLancamentos});
    EXPECT_TRUE(allows("LBALANCETE", clerk));
    EXPECT_TRUE(allows("INADIMPLENTES", clerk));
    EXPECT_FALSE(allows("LOCATARIO", clerk));
    // Kept out of the bulk deletion window, or from deleting label layouts, the clerk is kept out here too.
    supervision.setRights(clerk, "ExclusaoLancamentos", 0);
    supervision.setRights(clerk, "BrowseDynaLbls", MayOpen | MayInsert | MayChange);
    for (const char* label : {"LBALANCETE", "INADIMPLENTES", "DYNALBLS"})
        EXPECT_FALSE(allows(label, clerk)) << label;
    supervision.setRights(clerk, "BrowseDynaLbls", MayOpen | MayDelete);
    EXPECT_TRUE(allows("DYNALBLS", clerk));

    supervision.setRights(clerk, mainArea, MayOpen | unsigned{Dados});
    ask("BAL:VALOR", "< 0");
    // deleteQueriedRows() checks the rights itself, so a caller that has not asked
    // checkMayDelete() is refused as well.
    EXPECT_THAT([&] { deleteQueriedRows(store, clerk, run(), rows(), progress); }, testing::Throws<Error>());
    EXPECT_EQ(store.select<Lancamento>().count(), 3);
}

} // namespace
} // namespace varenso
