/*
 * Checks what opening a data folder does with what it finds: missing tables are created, older
 * layouts are reported for conversion, and an unreadable file is refused unchanged. Tests bring
 * the folder into some state, open it, and look at the rows or at the message made from the error.
 * OpenTableChecked tells what a table needs; rebuildKeys or ConvertTableLayout then does it. A
 * conversion that fails or is cancelled must leave the old table and its backup as they were.
 */
#include "core/conversion.h"
#include "core/dictionary.h"
#include "core/file_sync.h"
#include "core/older_layouts.h"
#include "core/opening.h"
#include "core/table_copy.h"
#include "core/tables/agency.h"
#include "core/tables/audit.h"
#include "core/tables/financial.h"
#include "core/tables/ledger.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "core/tables/support.h"
#include "store/image.h"
#include "support/data_test.h"

#include <QDir>
#include <QScopeGuard>

#include <sys/stat.h>
#include <unistd.h>

using testing::ElementsAre;

namespace varenso {
namespace {

class Opening : public DataTest {
protected:
    // Replaces the table with an empty one of the given layout under the same name.
    void storeAs(const Table& layout) {
        store.drop(layout);
        store.create(layout);
    }
    Message failureToOpen() {
        return openingFailure(errorOf([&] { openDataFolder(folder); }));
    }
    Message failureToConvert(const Table& table) {
        return conversionFailure(errorOf([&] { ConvertTableLayout(store, table, progress); }), "F");
    }

    QString folder = sandbox.path("data");
    Progress progress;
};

// Changes a copy of the definition. A table stored without keys accepts duplicate codes, which a
// rebuild or conversion must then refuse.
Table withoutKeys(Table table) {
    table.keys = {};
    return table;
}

Table withoutLastField(Table table) {
    table.fields = table.fields.first(table.fields.size() - 1);
    return table;
}

} // namespace

TEST_F(Opening, CreatesWhatIsMissingAndKeepsTheRest) {
    store.insert(Imovel{.codigoimov = 1});
    store.insert(RunTimeFile{.id = 1});
    {
        const Transaction busy{store};
        EXPECT_EQ(Store{openDataFolder(folder)}.select<Imovel>().count(), 1);
    }
    store.drop(BAN::table);

    Store reopened{openDataFolder(folder)};
    for (const Table* table : dataFolderTables())
        EXPECT_EQ(reopened.check(*table), Layout::Current) << table->names.label;
    EXPECT_EQ(reopened.select<Imovel>().count(), 1);
    // The row stored above is gone: opening empties this table, while IMOVEIS keeps its row.
    EXPECT_EQ(reopened.select<RunTimeFile>().count(), 0);

    Store program{openProgramDatabase()};
    program.insert(DataFolderRow{.path = folder});
    ensureTable(program, BAN::table);
    program.insert(Banco{.codigobanco = 1});
    // The second call finds the table present and must keep its row.
    ensureTable(program, BAN::table);
    EXPECT_EQ(program.select<Banco>().count(), 1);
}

TEST_F(Opening, OnlyANewDatabaseGetsItsStartingRowsAndInTheStepThatCreatesIt) {
    // Inserts before it throws, so there is something to undo. Were the tables kept, the next
    // opening would not count the folder as new and would skip the chart.
    const StartingRows failing = [](Store& created) {
        created.insert(Conta{.codigoconta_1 = 1, .codigoconta_2 = 1});
        throw Error{Fault::System, "Disco cheio"};
    };
    const StartingRows chart = [](Store& created) {
        created.insert(Conta{.codigoconta_1 = 1, .codigoconta_2 = 1, .descricao = "Aluguel"});
    };
    const QString fresh = sandbox.path("nova");
    ASSERT_TRUE(QDir{}.mkpath(fresh));
    const Error failure = errorOf([&] { openDataFolder(fresh, failing); });
    EXPECT_EQ(failure.fault(), Fault::System);
    const std::vector<Conta> made = Store{openDataFolder(fresh, chart)}.select(PLA::chave_01).all();
    ASSERT_EQ(made.size(), 1) << "the failed start left no table behind";
    EXPECT_EQ(made[0].descricao, "Aluguel");

    // Passing the function that throws proves that it is not called for a database that already
    // exists.
    Store again{openDataFolder(fresh, failing)};
    Conta rent = again.find(PLA::chave_01, 1, 1).value();
    again.set(rent, PLA::descricao, "Aluguéis");
    // A folder whose chart was lost is not a new one: it has its ledger.
    store.drop(PLA::table);
    EXPECT_EQ(Store{openDataFolder(folder, chart)}.select<Conta>().count(), 0);
    EXPECT_EQ(Store{openDataFolder(fresh, chart)}.find(PLA::chave_01, 1, 1).value().descricao, "Aluguéis");
}

TEST_F(Opening, AFolderThatMayOnlyBeReadOpens) {
    store.insert(Imovel{.codigoimov = 1});
    // Opening otherwise empties this table. Here it cannot, and must succeed all the same.
    store.insert(RunTimeFile{.id = 1});
    chmod(qUtf8Printable(sandbox.path(".")), 0755);
    chmod(qUtf8Printable(database.path()), 0444);
    // Permissions do not bind root.
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
    // Runs after reader and copy are gone but before the fixture is torn down, so cleanup has the
    // first user's rights again.
    const auto restore = qScopeGuard([&] { std::ignore = seteuid(user); });

    Store reader{openDataFolder(folder)};
    FileSync copy{reader, IMO::table};
    copy.Load();
    EXPECT_EQ(copy.memory().select<Imovel>().count(), 1);
    EXPECT_TRUE(errorOf([&] { copy.Save(); }).text().contains("The File is Read Only."));
}

TEST_F(Opening, NoNameOrPasswordShowsInTheFoldersBytes) {
    // The file count makes sure that the extra file of an open transaction is searched too: one
    // file at rest, two while a change is uncommitted.
    const auto expectNoSecrets = [&](int files) {
        const QFileInfoList entries = QDir{folder}.entryInfoList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(entries.size(), files);
        for (const QFileInfo& file : entries)
            for (const char* secret : {"Sebastiana", "senha-do-smtp", "RXT-WOB", "LOCATARI"})
                EXPECT_FALSE(readFile(file.filePath()).contains(secret)) << secret;
    };
    Locatario tenant = store.insert(Locatario{.codigoimov = 1, .nomelocata = "Sebastiana"});
    store.insert(Usuario{.senha_usuario = "senha-do-smtp"});
    expectNoSecrets(1);

    const Transaction withJournal{store};
    store.set(tenant, LOCT::bairro, "Centro");
    expectNoSecrets(2);
}

TEST_F(Opening, AFileThatCannotBeOpenedEndsTheProgramAndStaysAsItIs) {
    const QByteArray sound = readFile(database.path());
    // Empty, cut short at several places, or foreign. Even the empty file must not be taken for a
    // new database and filled.
    for (const QByteArray& bytes :
         {QByteArray{}, sound.first(4096), sound.chopped(4096), sound.chopped(100), QByteArray(8192, 'x')}) {
        writeFile(database.path(), bytes);
        const Message message = failureToOpen();
        EXPECT_EQ(message.title + "/" + message.haltText, "Erro de Acesso de Arquivo/Disk Error");
        EXPECT_TRUE(readFile(database.path()) == bytes) << bytes.size();
    }

    writeFile(database.path(), sound);
    // The sound file with a wrong password gets its own message, which must not repeat the
    // password.
    setSetting("Database", "Password", "outra-senha");
    const QString text = failureToOpen().text;
    EXPECT_TRUE(text.contains("Senha do banco de dados incorreta") && !text.contains("outra-senha"));
    EXPECT_TRUE(readFile(database.path()) == sound);
}

TEST_F(Opening, DamagedKeysAreRebuiltUnlessTheRowsContradictThem) {
    storeAs(withoutKeys(FAV::table));
    store.insert(Favorecido{.cod_favorec = 1});
    // Two rows with code 1 contradict the key, so the rebuild fails until one of them is removed.
    const Favorecido twin = store.insert(Favorecido{.cod_favorec = 1});
    EXPECT_EQ(OpenTableChecked(store, FAV::table), Need::Keys);
    EXPECT_TRUE(rebuildQuestion(store, FAV::table).text.startsWith(folder + "/FAVORECI chave"));
    EXPECT_EQ(openingFailure(errorOf([&] { rebuildKeys(store, FAV::table); })).haltText,
              "Erro reconstruindo chave!");

    store.remove(twin);
    rebuildKeys(store, FAV::table);
    EXPECT_EQ(OpenTableChecked(store, FAV::table), Need::Nothing);
    EXPECT_TRUE(store.find(FAV::chave_01, 1));
}

TEST_F(Opening, AnUnknownLayoutIsLeftAlone) {
    storeAs(withoutLastField(BAN::table));
    EXPECT_EQ(openingFailure(errorOf([&] { return OpenTableChecked(store, BAN::table); })).haltText,
              "Arquivo Inválido!");

    // Here the check asks for a conversion instead of calling the file invalid, and it is
    // ConvertTableLayout that finds no match. The table must keep its shortened layout.
    storeAs(withoutLastField(LOCT::table));
    EXPECT_EQ(OpenTableChecked(store, LOCT::table), Need::Conversion);
    EXPECT_EQ(failureToConvert(LOCT::table).text,
              "Conversão Impossível !\nEstrutura do Arquivo não Combina\nArquivo: F");
    EXPECT_EQ(store.check(withoutLastField(LOCT::table)), Layout::Current);
}

TEST_F(Opening, EveryOlderLayoutIsConvertedFieldByFieldAndKeptAsABackup) {
    std::vector<int> sizes;
    for (const Table* table : std::array<const Table*, 6>{&USU::table, &LOCD::table, &FAV::table, &IMO::table,
                                                          &TAX::table, &BXR::table}) {
        database.observe(*table,
                         [](Store&, const Change&) { ADD_FAILURE() << "a conversion is not audited"; });
        int number = 0;
        for (const Table& old : olderLayouts(*table)) {
            SCOPED_TRACE(table->label().toStdString() + std::to_string(++number));
            sizes.push_back(imageSize(old));
            // The row has the current type but gets values only in the fields of the old layout.
            // The others stay blank, which is what the conversion must produce.
            const AnyRow row = table->newRow();
            int filler = 0;
            for (const Field* field : old.fields)
                field->set(*row, convertedLike(++filler, field->blank()));
            storeAs(old);
            store.insert(old, *row);

            ASSERT_EQ(OpenTableChecked(store, *table), Need::Conversion);
            ConvertTableLayout(store, *table, progress);
            // A second run on a converted table must change neither it nor the backup.
            ConvertTableLayout(store, *table, progress);

            ASSERT_EQ(OpenTableChecked(store, *table), Need::Nothing);
            // number starts again for each table, so its first old layout is backed up as $001 and
            // its second as $002.
            const TableCopy backup{old, "$00" + std::to_string(number)};
            EXPECT_TRUE(table->isEqual(*Selection(store, *table).first(), *row));
            EXPECT_TRUE(table->isEqual(*Selection(store, backup).first(), *row));
        }
    }
    // Sizes of the old layouts, in the order of the table list above; a field lost or mistyped in
    // one of them would show here.
    EXPECT_THAT(sizes, ElementsAre(2145, 2154, 2158, 2413, 530, 81, 851, 861, 881, 881, 32, 25, 61, 62));
}

TEST_F(Opening, AConversionIsWholeOrAbsent) {
    const Table& old = olderLayouts(LOCD::table).front();
    const TableCopy backup{old, "$001"};
    // An empty backup already has this name. Failed runs must leave it empty, and the successful
    // one fills it with 1200 rows.
    store.create(backup);
    storeAs(withoutKeys(old));
    Locador last;
    {
        Transaction transaction{store};
        for (int code = 1; code <= 1200; ++code)
            store.insert(old, last = {.codigoloca = code});
        transaction.commit();
    }
    {
        Store other{database};
        const Transaction busy{other};
        // A transaction on another connection can end by itself, so the message offers Retry as
        // its default.
        EXPECT_EQ(failureToConvert(LOCD::table).defaultButton, Button::Retry);
    }
    Progress stopped;
    // The cancel comes at the 700th record, so the text still tells of 699.
    stopped.cancelAfter(700);
    EXPECT_THROW(ConvertTableLayout(store, LOCD::table, stopped), Cancelled);
    EXPECT_EQ(stopped.text(), "Registros Processados 699 de 1200");

    // A second row with code 1200 fits the old table, stored without keys, but not the converted
    // one.
    store.insert(old, last);
    EXPECT_EQ(failureToConvert(LOCD::table).text,
              "Conversão Impossível !\nErro: Chave duplicada\nArquivo com Erro: F");
    // After a cancel and an error, no work copy may remain.
    EXPECT_EQ(store.check(TableCopy{old, "$tmp"}), Layout::Missing);
    EXPECT_EQ(Selection(store, backup).count(), 0);

    store.remove(last);
    ConvertTableLayout(store, LOCD::table, progress);
    EXPECT_EQ(store.select(LOCD::chave_01).count(), 1200);
    EXPECT_EQ(Selection(store, backup).count(), 1200);
}

} // namespace varenso
