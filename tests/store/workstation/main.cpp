// A workstation that works on a shared data folder until a file STOP appears in it. It writes what it does to
// a log, one line a write: "I ..." before the write and "D ..." once it is committed, so that whoever reads
// the log knows which writes must be in the books and which may be. The warnings that a busy folder gives
// are logged as "W", and anything else ends the run with "F".
//
//     workstation PROGRAM USER DATA LOG ROLE SEED
//
// ROLE is settle, post, phone, contact or month-end.

#include "base/clock.h"
#include "base/folders.h"
#include "billing/rules/atualiza_saldos.h"
#include "billing/rules/recibos.h"
#include "core/opening.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "ledger/rules/cadastra_balancete.h"
#include "ledger/rules/calculo_taxa_adm_iss.h"
#include "sample/chapters.h"

#include <QCoreApplication>
#include <QFile>

#include <random>
#include <thread>

using namespace varenso;

namespace {

constexpr Range<int> everyone{1, 65535};
constexpr Month month{12, 2026};

class Workstation {
public:
    Workstation(const QString& log, unsigned seed) : log_{log}, random_{seed} { log_.open(QFile::Append); }

    void use(Store& store) { store_ = &store; }

    void say(const QString& line) {
        log_.write(line.toUtf8() + '\n');
        log_.flush();
    }

    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    /// Pays a slip of the month that is open, or takes back one that is paid.
    void settle() {
        auto totals = store_->select(INA::chave_01).where(within(INA::data_vencim, month.days())).all();
        if (totals.empty())
            return;
        Inadimplente total = totals[pick(static_cast<int>(totals.size()))];
        const bool paying = !total.data_pagamento;
        total.data_pagamento = paying ? total.data_vencim + pick(3) : Date{};
        total.valor_pago = paying ? total.valor_recibo : Decimal{};
        const QString what = QString{"S %1 %2 %3"}
                                 .arg(total.codigo_adm)
                                 .arg(total.data_vencim.number())
                                 .arg(total.data_pagamento.number());
        say("I " + what);
        GravaBaixaRecibos(*store_, total);
        say("D " + what);
    }

    /// A repair paid for an owner.
    void post() {
        const auto leased = store_->select(IMO::chave_01).where(IMO::ocupacao == "LOCADO").all();
        const Imovel& imovel = leased[pick(static_cast<int>(leased.size()))];
        const Date day = month.firstDay() + pick(25);
        const CodigoConta conta = sample::accounts::repair;
        if (store_->find(BAL::chave_01, imovel.codigoimov, day, conta.grupo, conta.numero))
            return;
        const auto selecao = selecionaBalancete(*store_, imovel.codigoimov, day);
        if (!selecao)
            return;
        Lancamento line = selecao->newLine();
        line.codigoconta_1 = conta.grupo;
        line.codigoconta_2 = conta.numero;
        line.valor = Decimal::fromCents(1000 + pick(50000));
        line.periodo = month.monthFirst();
        line.datapagamento = day;
        const QString what =
            QString{"P %1 %2 %3"}.arg(imovel.codigoimov).arg(day.number()).arg(line.valor.cents());
        say("I " + what);
        gravaBalancete(*store_, line);
        say("D " + what);
    }

    /// Opens a tenant's form, looks at it a moment, and saves a new value of one field.
    void edit(const Column<Locatario, QString>& field, const QString& name) {
        const auto tenants = store_->select<Locatario>().all();
        Locatario tenant = tenants[pick(static_cast<int>(tenants.size()))];
        std::this_thread::sleep_for(std::chrono::milliseconds{pick(20)});
        const QString value = QString{"%1-%2"}.arg(QCoreApplication::applicationPid()).arg(++edits_);
        field.of(tenant) = value;
        const QString what =
            QString{"E %1 %2 %3 %4"}.arg(name).arg(tenant.codigoimov).arg(tenant.sequenciai).arg(value);
        say("I " + what);
        store_->update(tenant);
        say("D " + what);
    }

    void endMonth() {
        Progress progress;
        CalculaTaxas(*store_, {everyone, month.days(), month.lastDay()}, progress);
        say("D F");
        AtualizaSaldosProcesso(*store_, {everyone, month.days()}, progress);
        say("D B");
    }

private:
    Store* store_ = nullptr;
    QFile log_;
    std::mt19937 random_;
    int edits_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application{argc, argv};
    const QStringList arguments = application.arguments();
    if (arguments.size() != 7)
        return 2;
    const QString data = arguments[3], role = arguments[5];
    setFolders(arguments[1], arguments[2]);
    const FixedClock clock{Date{26, 12, 2026}};

    Workstation workstation{arguments[4], arguments[6].toUInt()};
    const std::map<QString, std::function<void()>> roles{
        {"settle", [&] { workstation.settle(); }},
        {"post", [&] { workstation.post(); }},
        {"phone", [&] { workstation.edit(LOCT::telefonere, "telefonere"); }},
        {"contact", [&] { workstation.edit(LOCT::telefoneco, "telefoneco"); }},
        {"month-end", [&] { workstation.endMonth(); }},
    };
    const auto& work = roles.at(role);
    std::optional<Store> store;
    while (!QFile::exists(data + "/STOP")) {
        try {
            if (!store)
                workstation.use(store.emplace(openDataFolder(data)));
            work();
        } catch (const Error& error) {
            const bool busy = error.fault() == Fault::Locked || error.fault() == Fault::ChangedElsewhere;
            workstation.say((busy ? "W " : "F ") + error.text());
            if (!busy)
                return 1;
        } catch (const std::exception& error) {
            workstation.say(QString{"F "} + error.what());
            return 1;
        }
    }
    return 0;
}
