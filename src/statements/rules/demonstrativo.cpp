#include "statements/rules/demonstrativo.h"

#include "billing/rules/plano_de_contas.h"
#include "core/lookups.h"
#include "core/opening.h"
#include "statements/rules/proprietarios.h"

#include <deque>
#include <map>

namespace varenso {
namespace {

/// Which of a landlord's lines a statement shows.
struct Selecao {
    /// A key of flag, landlord and date, so that the years of history before the period cost nothing. Its
    /// order is the order in which the lines came about.
    const decltype(BAL::chave_05)& key;
    Where<Lancamento> filter;
    OrdemDasLinhas ordem = OrdemDasLinhas::PorImovel;
};

/// A line and the owner's share of it.
struct Cota {
    Lancamento line;
    Decimal share;
};

/// Puts the lines in the order of the page. Ties keep the order in which the lines came about.
void arrange(std::vector<Cota>& cotas, OrdemDasLinhas ordem) {
    const auto property = [](const Cota& cota) { return cota.line.codigoimovel; };
    const auto dueDate = [](const Cota& cota) {
        return std::pair(cota.line.datareceita, cota.line.codigoimovel);
    };
    if (ordem == OrdemDasLinhas::PorVencimento)
        std::ranges::stable_sort(cotas, {}, dueDate);
    else
        std::ranges::stable_sort(cotas, {}, property);
}

Where<Lancamento> isPaid() {
    return BAL::datapagamento != Date{};
}

/// Shares a run of amounts out so that the shares add up to the share of their sum, to the cent: each takes
/// the share of the running total after it less the share of the running total before it.
class Partilha {
public:
    Partilha(Decimal rateio, Decimal inicio) : rateio_{rateio}, total_{inicio} {}

    Decimal operator()(Decimal valor) {
        const Decimal before = total_.percent(rateio_);
        total_ += valor;
        return total_.percent(rateio_) - before;
    }

private:
    Decimal rateio_;
    Decimal total_;
};

/// An owner's share of his landlord's lines, given to each line once and from the ledger alone, so that every
/// page that shows a line shows the same cents, whichever other lines it shows. The lines paid in one
/// balance's period are what the balance update adds to the balance before it: they are shared out together,
/// in the order the money came, from a running total that starts at that balance, so that their shares add up
/// to the change between the shares of the two balances, and a payment that comes later leaves the earlier
/// ones as they were. A line not yet paid is in no balance, and takes its share alone.
class Rateio {
public:
    Rateio(Store& store, const Proprietario& owner)
        : store_{store}, locador_{owner.locador}, rateio_{owner.rateio} {}

    Decimal cotaDe(const Lancamento& line) {
        // The whole is its own share: no running total to read the ledger for.
        if (rateio_ == 100)
            return signedValue(line);
        if (line.datapagamento != Date{}) {
            const auto& shares = sharesOfPeriodHolding(line.datapagamento);
            if (const auto found = shares.find(keyOf(line)); found != shares.end())
                return found->second;
        }
        return signedValue(line).percent(rateio_);
    }

private:
    /// The order in which the money came: by payment date, then by the ledger's own key of the line.
    using Chave = std::tuple<Date, Date, int, int, int>;

    static Chave keyOf(const Lancamento& line) {
        return {line.datapagamento, line.datareceita, line.codigoimovel, line.codigoconta_1,
                line.codigoconta_2};
    }

    struct Periodo {
        Range<Date> days;
        std::map<Chave, Decimal> shares;
    };

    const std::map<Chave, Decimal>& sharesOfPeriodHolding(Date paid) {
        const auto holds = [paid](const Periodo& period) { return period.days.contains(paid); };
        if (const auto found = std::ranges::find_if(periods_, holds); found != periods_.end())
            return found->shares;

        Periodo& period = periods_.emplace_back(periodoDoSaldo(store_, locador_, paid));
        std::vector<Lancamento> lines = pagosNoPeriodo(store_, locador_, period.days).all();
        std::ranges::sort(lines, {}, keyOf);
        const auto opening = saldoAnterior(store_, locador_, period.days.first);
        Partilha partilha{rateio_, opening.value_or(Lancamento{}).saldoatual};
        for (const Lancamento& line : lines)
            period.shares.emplace(keyOf(line), partilha(signedValue(line)));
        return period.shares;
    }

    Store& store_;
    int locador_;
    Decimal rateio_;
    /// A deque, so that the periods already shared out stay where they are.
    std::deque<Periodo> periods_;
};

class Builder {
public:
    Builder(Store& store, Range<Date> periodo, Selecao selecao)
        : store_{store}, plano_{store}, periodo_{periodo}, selecao_{std::move(selecao)} {}

    /// An owner with nothing selected gets none.
    Demonstrativos build(Proprietarios owners, Progress& progress) const {
        Demonstrativos statements;
        for (const Proprietario& owner : progress.over(std::move(owners))) {
            const auto lines = selected({}, owner.locador).all();
            if (!lines.empty() || selected(flagSaldo, owner.locador).exists())
                statements.push_back(statementOf(owner, lines));
        }
        return statements;
    }

private:
    Query<Lancamento> selected(const QString& flag, int locador) const {
        return store_.select(selecao_.key, flag, locador)
            .where(selecao_.filter && (BAL::valor != 0 || BAL::saldoatual != 0));
    }

    Demonstrativo statementOf(const Proprietario& owner, const std::vector<Lancamento>& lines) const {
        Demonstrativo statement{.cliente = owner.codigo,
                                .nome = owner.nome,
                                .saldoAnterior = openingBalance(owner.locador).percent(owner.rateio),
                                .saldoAtual = closingBalance(owner.locador).percent(owner.rateio)};
        Rateio rateio{store_, owner};
        std::vector<Cota> cotas;
        for (const Lancamento& line : lines)
            if (line.codigoconta_2 != contaSaldo.numero)
                cotas.push_back({line, rateio.cotaDe(line)});
        arrange(cotas, selecao_.ordem);
        for (const Cota& cota : cotas)
            add(blockOf(statement, cota.line.codigoimovel), cota);
        return statement;
    }

    /// The last before the month in which the period begins.
    Decimal openingBalance(int locador) const {
        const Date start = periodo_.first ? Month{periodo_.first}.firstDay() : Date{};
        return saldoAnterior(store_, locador, start).value_or(Lancamento{}).saldoatual;
    }

    /// The last within the period.
    Decimal closingBalance(int locador) const {
        const auto balance = saldoAnterior(store_, locador, periodo_.last + 1);
        return balance && periodo_.contains(balance->datapagamento) ? balance->saldoatual : Decimal{};
    }

    Demonstrativo::Bloco& blockOf(Demonstrativo& statement, int imovel) const {
        if (statement.blocos.empty() || statement.blocos.back().imovel != imovel)
            statement.blocos.push_back({.imovel = imovel, .endereco = enderecoDoImovel(store_, imovel)});
        return statement.blocos.back();
    }

    void add(Demonstrativo::Bloco& block, const Cota& cota) const {
        const Lancamento& line = cota.line;
        const bool isDebit = line.codigoconta_1 == Grupo::despesa;
        block.linhas.push_back({.conta = contaOf(line),
                                .descricao = plano_[contaOf(line)].descricao,
                                .complemento = line.complemento,
                                .periodo = line.periodo,
                                .debito = isDebit ? -cota.share : Decimal{},
                                .credito = isDebit ? Decimal{} : cota.share});
        block.totalDebito += block.linhas.back().debito;
        block.totalCredito += block.linhas.back().credito;
    }

    Store& store_;
    PlanoDeContas plano_;
    Range<Date> periodo_;
    Selecao selecao_;
};

/// Those of the ledger: one who is missing from the register still shows, with a blank name.
Proprietarios landlords(Store& store, Range<int> codes) {
    Proprietarios owners;
    for (const int code : landlordsInLedger(store, codes))
        owners.emplace_back(store.find(LOCD::chave_01, code).value_or(Locador{.codigoloca = code}));
    return owners;
}

} // namespace

QString marcaDoSaldo(Decimal saldo) {
    if (saldo == 0)
        return {};
    return saldo < 0 ? "DB" : "CR";
}

Demonstrativos demonstrativosPorPagamento(Store& store, const CriteriosDoRazao& criteria,
                                          Progress& progress) {
    const Selecao selecao{BAL::chave_09, within(BAL::datapagamento, criteria.periodo) && isPaid()};
    return Builder{store, criteria.periodo, selecao}.build(landlords(store, criteria.clientes), progress);
}

Demonstrativos demonstrativosPorVencimento(Store& store, const CriteriosDoRazao& criteria, Parte parte,
                                           Progress& progress) {
    Proprietarios owners = landlords(store, criteria.clientes);
    if (parte == Parte::Inteira)
        for (Proprietario& owner : owners)
            owner.rateio = 100;
    const Selecao selecao{BAL::chave_05, within(BAL::datareceita, criteria.periodo)};
    return Builder{store, criteria.periodo, selecao}.build(std::move(owners), progress);
}

void ExcluiArquivoTrabalhoAdi(Store& work, Progress& progress) {
    ensureTable(work, BWK::table);
    Transaction transaction{work};
    for (const Lancamento& row : progress.over(work.select(BWK::table)))
        work.remove(row);
    transaction.commit();
}

Demonstrativos GravaArquivoTrabalhoAdi(Store& store, const CriteriosDoRazao& criteria, OrdemDasLinhas ordem,
                                       Store& work, Progress& progress) {
    const Selecao selecao{BAL::chave_05, within(BAL::datareceita, criteria.periodo) && isPaid(), ordem};
    Proprietarios owners = proprietariosAdicionais(store, criteria.clientes);
    std::ranges::sort(owners, {}, &Proprietario::codigo);

    ensureTable(work, BWK::table);
    Transaction transaction{work};
    for (const Proprietario& owner : owners)
        for (const QString& flag : {QString{}, flagSaldo})
            for (Lancamento row : store.select(BAL::chave_05, flag, owner.locador)
                                      .where(selecao.filter && (BAL::valor != 0 || BAL::saldoatual != 0))) {
                row.codigocliente = owner.codigo;
                work.insert(BWK::table, row);
            }
    transaction.commit();
    return Builder{store, criteria.periodo, selecao}.build(std::move(owners), progress);
}

} // namespace varenso
