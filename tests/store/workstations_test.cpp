#include "base/folders.h"
#include "base/settings.h"
#include "billing/rules/razao.h"
#include "billing/rules/recibos.h"
#include "core/opening.h"
#include "core/tables/financial.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "sample/sample_agency.h"
#include "support/sandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <map>
#include <random>
#include <set>
#include <thread>

using namespace std::chrono_literals;

namespace varenso {
namespace {

constexpr Month december{12, 2026};

/// What a workstation's log says of one row: the value last committed, and those of writes that a kill may
/// have cut off either side of their commit.
struct History {
    std::optional<QString> committed;
    std::set<QString> maybe;
};

enum class Sample { Small, Large };

/// The large sample agency takes the debug build a long while to write, so scripts/workstations writes it
/// once with the release build, as it stands on the sandbox's day, and names its folder here.
QString largeSample() {
    return qEnvironmentVariable("VARENSO_LARGE_SAMPLE");
}

/// The data folder of a sample agency: the small one written here, or a copy of the large one.
Database openSample(const Sandbox& sandbox, Sample sample) {
    const QString data = sandbox.path("data");
    if (sample == Sample::Large && !largeSample().isEmpty()) {
        QDir{}.mkpath(data);
        if (!QFile::copy(largeSample() + "/VARENSO.DB", data + "/VARENSO.DB"))
            throw Error::refusal("No copy of the large sample in " + data);
        return openDataFolder(data);
    }
    Database database = openDataFolder(data);
    if (sample == Sample::Small) {
        Store store{database};
        writeSampleAgency(store);
    }
    return database;
}

/// Five workstations on the data folder of a sample agency, each a process of its own that the test may kill
/// at any moment.
class SharedFolder : public testing::TestWithParam<Sample> {
protected:
    struct Running {
        QString role;
        std::unique_ptr<QProcess> process;
    };

    void SetUp() override {
        if (GetParam() == Sample::Large && largeSample().isEmpty())
            GTEST_SKIP() << "scripts/workstations runs it on the large sample";
    }

    ~SharedFolder() override {
        for (Running& running : workstations)
            if (running.process)
                kill(running);
    }

    void start(Running& running) {
        const QString log =
            sandbox.path(QString{"log-%1-%2.txt"}.arg(running.role).arg(++started, 3, 10, QChar{'0'}));
        logs[running.role].push_back(log);
        running.process = std::make_unique<QProcess>();
        running.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        running.process->start(QCoreApplication::applicationDirPath() + "/workstation",
                               {programFolder(), userFolder(), sandbox.path("data"), log, running.role,
                                QString::number(random())});
        ASSERT_TRUE(running.process->waitForStarted());
    }

    /// In the middle of whatever it is doing.
    void kill(Running& running) {
        running.process->kill();
        running.process->waitForFinished();
        running.process.reset();
        killed.insert(logs[running.role].back());
    }

    void stop(const QStringList& roles) {
        writeFile(sandbox.path("data/STOP"), {});
        for (Running& running : workstations)
            if (running.process && roles.contains(running.role)) {
                EXPECT_TRUE(running.process->waitForFinished(20000)) << running.role.toStdString();
                EXPECT_EQ(running.process->exitCode(), 0) << running.role.toStdString();
                running.process.reset();
            }
        QFile::remove(sandbox.path("data/STOP"));
    }

    /// A line that a kill cut off before its end is not there.
    QStringList logLines(const QString& log) const {
        QFile file{log};
        if (!file.open(QFile::ReadOnly))
            return {};
        QByteArray text = file.readAll();
        text.truncate(text.lastIndexOf('\n') + 1);
        return QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
    }

    int commits() const {
        int count = 0;
        for (const auto& [role, files] : logs)
            for (const QString& log : files)
                count += static_cast<int>(logLines(log).filter(QRegularExpression{"^D "}).size());
        return count;
    }

    /// By the key of the row, from the logs of one kind of write. A key is the words before the value.
    std::map<QString, History> historiesOf(const QString& role) const {
        std::map<QString, History> histories;
        for (const QString& log : logs.at(role)) {
            const QStringList lines = logLines(log);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString key = lines[i].section(' ', 2, -2), value = lines[i].section(' ', -1);
                History& history = histories[key];
                if (lines[i].startsWith("D ")) {
                    history = {value, {}};
                } else if (lines[i].startsWith("I ") && i + 1 == lines.size() && killed.contains(log)) {
                    history.maybe.insert(value);
                }
            }
        }
        return histories;
    }

    /// The value stored is the one last committed, or one whose commit a kill cut off; the one stored at
    /// first when none was committed.
    void expectKept(const QString& role, const std::function<QString(Store&, const QStringList&)>& stored) {
        Store before{Database{sandbox.path("before.db"), setting("Database", "Password")}};
        const auto histories = historiesOf(role);
        EXPECT_FALSE(histories.empty()) << role.toStdString() << " wrote nothing";
        for (const auto& [key, history] : histories) {
            const QString value = stored(store, key.split(' '));
            const QString committed = history.committed.value_or(stored(before, key.split(' ')));
            EXPECT_TRUE(value == committed || history.maybe.contains(value))
                << role.toStdString() << ' ' << key.toStdString() << ": " << value.toStdString() << " after "
                << committed.toStdString();
        }
    }

    /// What is not the lock or the changed-record warning, in full or as a transaction cuts it short.
    std::vector<QString> errors() const {
        static const QRegularExpression busy{"^W .*(travado|modificado|alterado) por outra estação$",
                                             QRegularExpression::CaseInsensitiveOption};
        std::vector<QString> found;
        for (const auto& [role, files] : logs)
            for (const QString& log : files)
                for (const QString& line : logLines(log))
                    if (!line.startsWith("I ") && !line.startsWith("D ") && !busy.match(line).hasMatch())
                        found.push_back(role + ": " + line);
        return found;
    }

    /// Every slip is paid with its rent lines or not at all, and totals its lines.
    void expectSlipsWhole() {
        for (const Inadimplente& total :
             store.select(INA::chave_01).where(within(INA::data_vencim, december.days()))) {
            const auto lines = linesOf(store, reciboOf(total));
            EXPECT_EQ(total.valor_recibo, totaisOf(lines).liquido()) << total.codigo_adm;
            for (const Lancamento& line : lines)
                if (line.tipolancamento == Tipo::recibo)
                    EXPECT_EQ(line.datapagamento, total.data_pagamento) << total.codigo_adm;
        }
    }

    /// The month's fee rows and fee lines come from one run, and so do its balances.
    void expectMonthEndWhole() {
        const auto fees = store.select(TAX::chave_01, december.yearFirst()).all();
        int feeLines = 0;
        for (const Lancamento& line : store.select(BAL::chave_04, december.lastDay()))
            feeLines += line.codigoconta_1 == 2 && line.codigoconta_2 == 1;
        int charged = 0;
        for (const Taxa& fee : fees) {
            if (fee.valortaxa <= 0 || store.find(IMO::chave_01, fee.codigoimovel)->calculataxaadm != "SIM")
                continue;
            ++charged;
            const auto line = store.find(BAL::chave_01, fee.codigoimovel, december.lastDay(), 2, 1);
            EXPECT_EQ(line.value_or(Lancamento{}).valor, fee.valortaxa) << fee.codigoimovel;
        }
        EXPECT_EQ(feeLines, charged);
        if (hasLogged("month-end", "D F"))
            EXPECT_FALSE(fees.empty()) << "the month's fees are lost";

        std::set<int> paid, balanced;
        for (const Lancamento& line :
             store.select(BAL::chave_01).where(within(BAL::datapagamento, december.days())))
            (line.flagsaldo == flagSaldo ? balanced : paid).insert(line.codigocliente);
        if (!balanced.empty())
            EXPECT_EQ(balanced, paid);
        if (hasLogged("month-end", "D B"))
            EXPECT_FALSE(balanced.empty()) << "the month's balances are lost";
    }

    bool hasLogged(const QString& role, const QString& line) const {
        for (const QString& log : logs.at(role))
            if (logLines(log).contains(line))
                return true;
        return false;
    }

    Sandbox sandbox;
    Database database = openSample(sandbox, GetParam());
    Store store{database};
    std::mt19937 random{1612};
    std::vector<Running> workstations;
    std::map<QString, QStringList> logs;
    std::set<QString> killed;
    int started = 0;
};

TEST_P(SharedFolder, KilledOrBusyNoneLosesACommittedWriteOrLeavesOneHalfDone) {
    expectSlipsWhole();
    ASSERT_TRUE(QFile::copy(database.path(), sandbox.path("before.db")));
    for (const char* role : {"settle", "post", "phone", "contact", "month-end"})
        workstations.push_back({role, nullptr});
    for (Running& running : workstations)
        start(running);

    // For some seconds any workstation may be killed; then the month's end is let run until it has ended
    // once, while the others still are.
    const auto begun = std::chrono::steady_clock::now();
    const auto anyVictim = begun + 6s, patience = begun + 4min;
    bool browsed = false;
    for (auto now = begun; now < anyVictim || (!hasLogged("month-end", "D B") && now < patience);
         now = std::chrono::steady_clock::now()) {
        std::this_thread::sleep_for(std::chrono::milliseconds{150 + random() % 400});
        const auto victims = workstations.size() - (now < anyVictim ? 0 : 1);
        Running& victim = workstations[random() % victims];
        kill(victim);
        {
            // What the killed workstation committed is whole, before another writes over it.
            const Transaction look{store, 10s};
            if (victim.role == "settle")
                expectSlipsWhole();
            if (victim.role == "month-end")
                expectMonthEndWhole();
        }
        start(victim);

        if (!browsed) {
            // A browse left open on the ledger holds nothing that the others wait for.
            browsed = true;
            const auto ledger = store.select(BAL::chave_01);
            auto row = ledger.begin();
            for (int i = 0; i < 20; ++i)
                ++row;
            const int before = commits();
            const auto patience = std::chrono::steady_clock::now() + 20s;
            while (commits() < before + 5 && std::chrono::steady_clock::now() < patience)
                std::this_thread::sleep_for(50ms);
            EXPECT_GE(commits(), before + 5);
            int rows = 0;
            for (; row != ledger.end() && rows <= 1000; ++row)
                ++rows;
            EXPECT_GT(rows, 1000);
        }
    }
    // The month's end is cut off at some point of its run, and the others finish what they are doing.
    kill(workstations.back());
    stop({"settle", "post", "phone", "contact"});

    EXPECT_TRUE(store.isSound());
    EXPECT_THAT(errors(), testing::IsEmpty());
    EXPECT_FALSE(killed.empty());
    EXPECT_TRUE(hasLogged("month-end", "D B")) << "the month's end never ended";

    expectKept("settle", [&](Store& store, const QStringList& key) {
        const auto total = store.find(INA::chave_01, Date::fromNumber(key[1].toInt()), key[0].toInt());
        return total ? QString::number(total->data_pagamento.number()) : QString{"none"};
    });
    expectKept("post", [&](Store& store, const QStringList& key) {
        const auto line = store.find(BAL::chave_01, key[0].toInt(), Date::fromNumber(key[1].toInt()), 2, 6);
        return line ? QString::number(line->valor.cents()) : QString{"none"};
    });
    for (const char* role : {"phone", "contact"})
        expectKept(role, [&](Store& store, const QStringList& key) {
            for (const Locatario& tenant : store.select(LOCT::chave_03, key[1].toInt()))
                if (tenant.sequenciai == key[2].toInt())
                    return key[0] == "telefonere" ? tenant.telefonere : tenant.telefoneco;
            return QString{"none"};
        });
    expectSlipsWhole();
    expectMonthEndWhole();
}

INSTANTIATE_TEST_SUITE_P(Samples, SharedFolder, testing::Values(Sample::Small, Sample::Large),
                         [](const auto& info) { return info.param == Sample::Small ? "Small" : "Large"; });

} // namespace
} // namespace varenso
