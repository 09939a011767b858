#include "billing/rules/gera_cobranca.h"
#include "core/opening.h"
#include "core/tables/ledger.h"
#include "support/sandbox.h"
#include "support/worked_month.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace varenso {
namespace {

/// The worked month in a data folder on a small file system of its own, which the test fills or makes
/// read-only. Where no file system can be mounted, a limit of the size of files stands in for the full disk,
/// and the folder's permissions for read-only.
class SmallDisk : public testing::Test {
protected:
    SmallDisk() {
        QDir{}.mkpath(disk);
        mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=8m", "tmpfs", disk}) == 0;
        QDir{}.mkpath(folder);
        open();
        WorkedMonth{*store}.runDecember();
        books = booksOf(*store);
    }

    ~SmallDisk() override {
        close();
        if (mounted)
            QProcess::execute("umount", {disk});
    }

    void open() {
        database.emplace(openDataFolder(folder));
        store.emplace(*database);
    }

    void close() {
        store.reset();
        database.reset();
    }

    /// Fills the disk but for `room` bytes, and gives the warning that a write gets once it is full.
    QString fill(qint64 room = 0) {
        if (!mounted) {
            ::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &unlimited);
            rlimit limit = unlimited;
            limit.rlim_cur = room ? QFileInfo{database->path()}.size() + room : 0;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            return "Falha de leitura ou gravação";
        }
        QFile filler{disk + "/filler"};
        EXPECT_TRUE(filler.open(QFile::WriteOnly));
        const QByteArray block(64 * 1024, 'x');
        for (qsizetype size = block.size(); size > 0; size /= 2)
            while (filler.write(block.first(size)) == size && filler.flush()) {
            }
        filler.close();
        QFile::resize(filler.fileName(), std::max<qint64>(QFileInfo{filler}.size() - room, 0));
        return "Disco cheio";
    }

    void empty() {
        if (mounted)
            QFile::remove(disk + "/filler");
        else
            ::setrlimit(RLIMIT_FSIZE, &unlimited);
    }

    /// Each write of the clerk's is refused with `warning`, and leaves the books as they were.
    void expectRefused(const QString& warning) {
        WorkedMonth clerk{*store, WorkedMonth::written};
        const std::pair<const char*, std::function<void()>> writes[]{
            {"a line", [&] { clerk.addLine(clerk.slip(1), WorkedMonth::repair, 10, "R"); }},
            {"a settlement", [&] { clerk.settle(clerk.slip(3), {20, 12, 2026}); }},
            {"the fees", [&] { clerk.calculateFees(); }},
            {"the charges",
             [&] {
                 Progress progress;
                 try {
                     GeraCobrancaProcesso(*store, {WorkedMonth::everyone, WorkedMonth::january}, progress);
                 } catch (const Error& error) {
                     EXPECT_TRUE(
                         error.text().startsWith("Erro incluindo Cobrança. Processamento interrompido !||"))
                         << error.text().toStdString();
                     throw;
                 }
             }},
            {"many lines",
             [&] {
                 Transaction transaction{*store};
                 for (int day = 1; day <= 28; ++day)
                     for (int imovel = 1; imovel <= 3; ++imovel)
                         clerk.addLine({imovel, {day, 11, 2026}}, WorkedMonth::repair, 10, "");
                 transaction.commit();
             }},
        };
        for (const auto& [what, write] : writes) {
            EXPECT_THAT(errorOf(write).text().toStdString(), testing::HasSubstr(warning.toStdString()))
                << what;
            EXPECT_EQ(booksOf(*store), books) << what;
        }
    }

    /// Once the disk is itself again, the folder reads soundly and takes writes.
    void expectWhole() {
        close();
        open();
        EXPECT_TRUE(store->isSound());
        EXPECT_EQ(booksOf(*store), books);
        WorkedMonth clerk{*store, WorkedMonth::written};
        clerk.settle(clerk.slip(3), {20, 12, 2026});
        EXPECT_NE(booksOf(*store), books);
    }

    Sandbox sandbox;
    const QString disk = sandbox.path("disk");
    const QString folder = disk + "/data";
    bool mounted = false;
    rlimit unlimited{};
    std::optional<Database> database;
    std::optional<Store> store;
    std::vector<QString> books;
};

TEST_F(SmallDisk, AFullDiskRefusesEachWriteClearlyAndLosesNothing) {
    // The disk fills up in the middle of a long transaction.
    const QString warning = fill(64 * 1024);
    const Error error = errorOf([&] {
        Transaction transaction{*store};
        for (int line = 0; line < 5000; ++line)
            store->insert(Lancamento{.datareceita = Date{1, 1, 2020} + line,
                                     .codigoimovel = 1,
                                     .codigoconta_1 = 2,
                                     .codigoconta_2 = 6,
                                     .complemento = "a long line of a long transaction",
                                     .valor = 10});
        transaction.commit();
    });
    EXPECT_THAT(error.text().toStdString(), testing::HasSubstr(warning.toStdString()));
    EXPECT_EQ(booksOf(*store), books);
    empty();

    expectRefused(fill());
    empty();
    expectWhole();
}

TEST_F(SmallDisk, AReadOnlyFolderIsReadAndRefusesEachWriteClearly) {
    close();
    std::optional<PermissionsBind> bind;
    if (mounted) {
        ASSERT_EQ(QProcess::execute("mount", {"-o", "remount,ro", disk}), 0);
    } else {
        ::chmod(qPrintable(folder + "/VARENSO.DB"), 0444);
        ::chmod(qPrintable(folder), 0555);
        bind.emplace();
    }
    open();
    EXPECT_EQ(booksOf(*store), books);
    expectRefused("Pasta de dados só para leitura");

    close();
    bind.reset();
    if (mounted) {
        ASSERT_EQ(QProcess::execute("mount", {"-o", "remount,rw", disk}), 0);
    } else {
        ::chmod(qPrintable(folder), 0755);
        ::chmod(qPrintable(folder + "/VARENSO.DB"), 0644);
    }
    expectWhole();
}

TEST_F(SmallDisk, AFolderGoneUnderAnOpenDatabaseIsNamedAsOutOfReach) {
    const QString away = sandbox.path("away");
    if (mounted) {
        // The share is unmounted while the program works: the open file stays, but no path leads to it.
        ASSERT_EQ(QProcess::execute("umount", {"-l", disk}), 0);
        mounted = false;
    } else {
        ASSERT_TRUE(QDir{}.rename(folder, away));
    }
    EXPECT_EQ(booksOf(*store), books);
    const QString gone = "A pasta de dados " + folder + " não pode mais ser alcançada";
    EXPECT_EQ(errorOf([&] { store->insert(Lancamento{.codigoimovel = 1}); }).text(), gone);
    // So is a connection that a window or a worker opens after.
    EXPECT_EQ(errorOf([&] { Store{*database}.select<Lancamento>().first(); }).text(), gone);
    expectRefused("alcançada");

    if (QDir{away}.exists()) {
        close();
        ASSERT_TRUE(QDir{}.rename(away, folder));
        expectWhole();
    }
}

} // namespace
} // namespace varenso
