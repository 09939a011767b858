/*
 * Tests locking and crash recovery between real processes that share one database.
 * OtherWorkstation forks a child with a Store of its own, waits for the child's first report over
 * a pipe, and kills it with SIGKILL when it leaves scope. One test holds a transaction open in the
 * child and watches the parent's writes being refused; the other kills a busy writer again and
 * again and checks what it left behind.
 */
#include "core/integrity.h"
#include "core/opening.h"
#include "core/tables/ledger.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "core/warnings.h"
#include "support/data_test.h"

#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

using namespace std::chrono_literals;

namespace varenso {
namespace {

/// A process of its own, which is killed without warning when this goes out of scope.
class OtherWorkstation {
public:
    using Report = std::function<void()>;

    /// Returns once `work` has reported for the first time.
    OtherWorkstation(const Database& database, const std::function<void(Store&, const Report&)>& work) {
        // The pipe has to exist before the fork, so that both processes hold its ends.
        EXPECT_EQ(pipe(pipe_), 0);
        process_ = fork();
        if (process_ == 0) {
            alarm(120); // It must not outlive a test that crashes.
            try {
                Store store{database};
                // One byte for each report. The parent reads just the first, and later ones stay
                // unread in the pipe.
                work(store, [&] { std::ignore = write(pipe_[1], "!", 1); });
            } catch (const Error&) {
            }
            // _exit skips the exit handlers and static destructors copied from the test program.
            // Status 1 is an ordinary end, which the destructor's WIFSIGNALED check tells apart
            // from a kill.
            _exit(1);
        }
        // With the parent's write end closed, the read below returns 0 if the child dies before
        // reporting, instead of waiting for ever.
        close(pipe_[1]);
        char report = 0;
        EXPECT_EQ(read(pipe_[0], &report, 1), 1);
    }

    ~OtherWorkstation() {
        int status = 0;
        // The test for a positive number matters: after a failed fork process_ is -1, and kill
        // with -1 signals every process the user may signal.
        if (process_ > 0 && kill(process_, SIGKILL) == 0)
            waitpid(process_, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "it ended by itself";
        close(pipe_[0]);
    }

private:
    int pipe_[2]{};
    pid_t process_ = -1;
};

using Workstations = DataTest;

} // namespace

TEST_F(Workstations, ALockHeldForTwoSecondsRefusesDeletesAndUpdates) {
    Imovel property = store.insert(Imovel{.codigoimov = 10});
    store.insert(Lancamento{.codigoimovel = 10});
    property.codigoimov = 11;
    {
        const OtherWorkstation holder{database, [](Store& its, const auto& report) {
                                          const Transaction held{its};
                                          report();
                                          // Keeps the transaction open until the kill, since
                                          // returning would end it.
                                          pause();
                                      }};
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(
            messageFor(errorOf([&] { DeleteWithIntegrity(store, property); })).text,
            "Erro: (Arquivo travado por outra estação (32)) tentando compor delete transação em IMOVEIS.  "
            "Delete transação cancelada.");
        // The refusal comes after a wait of at least two seconds, not at the first busy answer.
        EXPECT_GE(std::chrono::steady_clock::now() - start, 2s);

        const Error::Warning warning = errorOf([&] { UpdateWithIntegrity(store, property); }).warning();
        EXPECT_EQ(std::tie(warning.number, warning.name, warning.second),
                  std::tuple(34, "Update", "IMOVEIS"));
        // Both rows still carry code 10, so neither refused call changed one table without the
        // other.
        EXPECT_TRUE(store.find(IMO::chave_01, 10) && store.find(BAL::chave_01, 10));
    }
    // The holder is dead and its lock gone, so the same object, still asking for code 11, now goes
    // through and takes the ledger line along.
    UpdateWithIntegrity(store, property);
    EXPECT_TRUE(store.find(BAL::chave_01, 11));
}

TEST_F(Workstations, AKilledWriterLeavesEachTransactionWholeOrAbsent) {
    constexpr int lines = 40;
    {
        Transaction transaction{store};
        store.insert(Imovel{.codigoimov = 1});
        store.insert(Locatario{.codigoimov = 1});
        store.insert(Inadimplente{.codigo_adm = 1});
        for (int account = 0; account < lines; ++account)
            store.insert(Lancamento{.codigoimovel = 1, .codigoconta_2 = account});
        transaction.commit();
    }
    const auto keepRenumbering = [](Store& its, const auto& report) {
        // The report stands in the loop's step and so follows each finished update. By the time
        // the constructor returns, at least one renumbering has been committed.
        for (Imovel property = *its.select<Imovel>().first();; report()) {
            ++property.codigoimov;
            UpdateWithIntegrity(its, property);
        }
    };
    // Another workstation sees the same share under another path.
    const QString share = sandbox.path("share");
    ASSERT_TRUE(QFile::link(sandbox.path("data"), share));
    const Database shared = openDataFolder(share);

    // The seed is fixed, so the delays of 0 to 29,999 microseconds are the same in each run,
    // though the moment of the kill still varies.
    std::mt19937 random{1};
    int lastCode = 1;
    int interrupted = 0;
    for (int kill = 0; kill < 60; ++kill) {
        {
            const OtherWorkstation writer{database, keepRenumbering};
            std::this_thread::sleep_for(std::chrono::microseconds{random() % 30'000});
        }
        // Looked at before the survivor opens the database, because SQLite's recovery removes a
        // journal left by an unfinished transaction.
        interrupted += QFile::exists(database.path() + "-journal");

        Store survivor{shared};
        const int code = survivor.select<Imovel>().first()->codigoimov;
        // Strictly greater, as each writer reports one commit or more before it can be killed:
        // from 1, the first round must show at least 2. The exchange keeps this code for the next
        // round.
        ASSERT_GT(code, std::exchange(lastCode, code)) << "a reported commit was lost";
        ASSERT_TRUE(survivor.find(LOCT::chave_03, code) && survivor.find(INA::chave_03, code));
        ASSERT_EQ(survivor.select(BAL::chave_01, code).count(), lines);
        ASSERT_TRUE(survivor.isSound());
    }
    // Proves that some kill struck in the middle of a transaction; otherwise the checks above
    // would have tested nothing but clean stops.
    EXPECT_GT(interrupted, 0);
}

} // namespace varenso
