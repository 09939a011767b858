#include "ledger/rules/calculo_taxa_adm_iss.h"

#include "base/text.h"
#include "billing/rules/criterios.h"
#include "billing/rules/fechamento_mes.h"
#include "billing/rules/plano_de_contas.h"
#include "core/lookups.h"
#include "core/tables/properties.h"

#include <algorithm>
#include <set>

namespace varenso {
namespace {

namespace Incidencia {
constexpr QStringView taxaSobreAluguel = u"01";
constexpr QStringView tabelaSobreRecibo = u"02";
constexpr QStringView taxaSobreRecibo = u"03";
} // namespace Incidencia

Conta classifiedAccount(Store& store, const QString& classificacao, const QString& name) {
    if (const auto conta = store.find(PLA::chave_03, classificacao))
        return *conta;
    throw Error::refusal(
        QString{"Conta %1 não classificada no Plano de Contas\nClassifique uma conta como "
                "\"%2\" no campo \"Classificação:\" do Plano de Contas,\nem \"A-Dados -> 1-Varenso -> "
                "1-Cadastros Básicos -> 4-Plano de Contas\"."}
            .arg(name, classificacao),
        "Aviso", Icon::Question);
}

struct FeeAccounts {
    explicit FeeAccounts(Store& store)
        : administracao{classifiedAccount(store, Classificacao::taxaAdm, "\"Taxa de Administração\"")},
          renovacao{classifiedAccount(store, Classificacao::taxaRenova, "\"Taxa de Renovação\"")},
          iss{classifiedAccount(store, Classificacao::iss, "de ISS")},
          cpmf{classifiedAccount(store, Classificacao::cpmf, "de CPMF")} {}

    Conta administracao, renovacao, iss, cpmf;
};

/// The ledger holds one line a day for each property and account, so the fees of another period that were
/// posted on the run's day could not stand beside the run's own; and they are not the run's to replace,
/// whether that period lies apart from the run's, overlaps it, or holds it. Only a re-run of the very same
/// period replaces the fees of its day.
void refuseOtherPeriodOnTheDay(Store& store, const CalculoDeTaxas& criteria) {
    const auto other =
        store.select(TAX::chave_01, Month{criteria.lancamento}.yearFirst())
            .where(within(TAX::codigoimovel, criteria.imoveis) &&
                   TAX::datalancamento == criteria.lancamento &&
                   (TAX::datainicial != criteria.periodo.first || TAX::datafinal != criteria.periodo.last))
            .first();
    if (other)
        throw Error::refusal(QStringLiteral("As taxas de %1 a %2 já foram lançadas em %3.\n"
                                            "Lance as deste período em outro dia.")
                                 .arg(other->datainicial.toString(), other->datafinal.toString(),
                                      other->datalancamento.toString()),
                             "Aviso");
}

/// Where bands overlap the later one wins; outside them all the rate is 0.
Decimal bandRate(const TabelaTaxas& bands, Decimal base) {
    const std::pair<Range<Decimal>, Decimal> lastFirst[] = {
        {{bands.faixa4de, bands.faixa4ate}, bands.percentuac},
        {{bands.faixa3de, bands.faixa3ate}, bands.percentuab},
        {{bands.faixa2de, bands.faixa2ate}, bands.percentuaa},
        {{bands.faixa1de, bands.faixa1ate}, bands.percentual}};
    for (const auto& [band, rate] : lastFirst)
        if (band.contains(base))
            return rate;
    return 0;
}

/// One run: it calculates property by property, reading only, and then writes everything at once.
class FeeRun {
public:
    FeeRun(Store& store, const CalculoDeTaxas& criteria)
        : store_{store},
          criteria_{criteria},
          month_{criteria.lancamento},
          plano_{store},
          accounts_{store},
          bands_{store.select(TAB::chave_01).first().value_or(TabelaTaxas{})},
          earlier_{criteria.earlierPostings(store)} {
        if (!earlier_.empty() && !criteria.substituiAnteriores)
            throw Error::refusal(substituiTaxasAnteriores(earlier_), "Aviso");
    }

    void calculate(const Imovel& imovel, const Locatario& tenant);
    /// Nothing is posted into a landlord's closed month.
    void refuseClosedMonths();
    void deleteEarlierRun(Progress& progress);
    void write(Progress& progress);
    /// What `write` wrote.
    QString summary() const;

private:
    struct Bases {
        Decimal taxa;
        Decimal cpmf;
    };

    bool isFee(const Lancamento& line) const;
    bool isReplaced(const Lancamento& line) const;
    void deleteRun(Date posted, Progress& progress);
    Bases basesOf(const Imovel& imovel) const;
    void charge(const Imovel& imovel, const Locatario& tenant, const Conta& conta, Decimal valor);

    Store& store_;
    const CalculoDeTaxas& criteria_;
    Month month_;
    PlanoDeContas plano_;
    FeeAccounts accounts_;
    TabelaTaxas bands_;
    /// The other days whose fees of the same period this run replaces.
    std::vector<Date> earlier_;
    std::vector<Lancamento> lines_;
    std::vector<Taxa> summaries_;
};

/// A tenant's charge on a fee account is not a fee of ours.
bool FeeRun::isFee(const Lancamento& line) const {
    const auto isOn = [&](const QString& role) { return plano_.isClassified(contaOf(line), role); };
    return !isOnSlip(line) && (isOn(Classificacao::taxaAdm) || isOn(Classificacao::taxaRenova) ||
                               isOn(Classificacao::iss) || isOn(Classificacao::cpmf));
}

/// A fee that this run deletes is no movement of the period.
bool FeeRun::isReplaced(const Lancamento& line) const {
    return (line.datareceita == criteria_.lancamento ||
            std::ranges::find(earlier_, line.datareceita) != earlier_.end()) &&
           isFee(line);
}

FeeRun::Bases FeeRun::basesOf(const Imovel& imovel) const {
    Decimal lastRent, receipts, cpmf;
    for (const Lancamento& line :
         store_.select(BAL::chave_01, imovel.codigoimov).where(within(BAL::datareceita, criteria_.periodo))) {
        if (line.tipolancamento == Tipo::recibo) {
            receipts += signedValue(line);
            if (plano_.isClassified(contaOf(line), Classificacao::aluguel))
                lastRent = line.valor;
        }
        // CPMF falls on the movement, in whichever direction.
        if (plano_[contaOf(line)].ipmf == "SIM" && !isReplaced(line))
            cpmf += line.valor;
    }
    if (imovel.incidencia == Incidencia::taxaSobreAluguel)
        return {lastRent, cpmf};
    if (imovel.incidencia == Incidencia::tabelaSobreRecibo ||
        imovel.incidencia == Incidencia::taxaSobreRecibo)
        return {receipts, cpmf};
    return {0, cpmf};
}

void FeeRun::calculate(const Imovel& imovel, const Locatario& tenant) {
    const Bases base = basesOf(imovel);
    const Decimal rate =
        imovel.incidencia == Incidencia::tabelaSobreRecibo ? bandRate(bands_, base.taxa) : imovel.taxaadmini;
    // Deductions above the rent earn no fee, and refund none.
    const Decimal fee = std::max(base.taxa.percent(rate), Decimal{});
    const Decimal iss = fee.percent(accounts_.iss.percentualtaxa);

    if (fee > 0 && imovel.calculataxaadm == "SIM") {
        charge(imovel, tenant, accounts_.administracao, fee);
        if (imovel.calculataxarenova != "NÃO")
            charge(imovel, tenant, accounts_.renovacao, base.taxa.percent(imovel.taxarenova));
    }
    if (fee > 0)
        charge(imovel, tenant, accounts_.iss, iss);
    if (base.cpmf > 0)
        charge(imovel, tenant, accounts_.cpmf, base.cpmf.percent(accounts_.cpmf.percentualtaxa));

    summaries_.push_back({.anomes = month_.yearFirst(),
                          .codigoimovel = imovel.codigoimov,
                          .aluguel = base.taxa,
                          .percentualtaxa = rate,
                          .valortaxa = fee,
                          .valoriss = iss,
                          .datainicial = criteria_.periodo.first,
                          .datafinal = criteria_.periodo.last,
                          .datalancamento = criteria_.lancamento});
}

/// An account of group 0 is how an agency switches a fee off.
void FeeRun::charge(const Imovel& imovel, const Locatario& tenant, const Conta& conta, Decimal valor) {
    if (conta.codigoconta_1 == 0)
        return;
    lines_.push_back({.anomes = month_.yearFirst(),
                      .datareceita = criteria_.lancamento,
                      .codigocliente = tenant.cliente,
                      .codigoimovel = imovel.codigoimov,
                      .sequencia = imovel.sequenciai,
                      .codigoconta_1 = conta.codigoconta_1,
                      .codigoconta_2 = conta.codigoconta_2,
                      .descricao = conta.descricao,
                      .periodo = month_.monthFirst(),
                      .valor = valor,
                      .datapagamento = criteria_.lancamento});
}

void FeeRun::refuseClosedMonths() {
    std::set<int> landlords;
    for (const Lancamento& line : lines_)
        if (landlords.insert(static_cast<int>(line.codigocliente)).second)
            recusaMesFechado(store_, line);
}

void FeeRun::deleteRun(Date posted, Progress& progress) {
    const auto lines =
        store_.select(BAL::chave_04, posted).where(within(BAL::codigoimovel, criteria_.imoveis));
    for (const Lancamento& line : progress.over(lines))
        if (line.datareceita == posted && isFee(line)) {
            recusaMesFechado(store_, line);
            store_.remove(line);
        }
}

void FeeRun::deleteEarlierRun(Progress& progress) {
    // Another workstation may have posted the period's fees since this run read them.
    const auto now = criteria_.earlierPostings(store_);
    if (!std::ranges::includes(earlier_, now))
        throw Error::refusal(substituiTaxasAnteriores(now), "Aviso");
    refuseOtherPeriodOnTheDay(store_, criteria_);
    for (const Date posted : earlier_) {
        deleteRun(posted, progress);
        store_.select(TAX::chave_01, Month{posted}.yearFirst())
            .where(within(TAX::codigoimovel, criteria_.imoveis) && TAX::datalancamento == posted)
            .remove();
    }
    deleteRun(criteria_.lancamento, progress);
    // The rows that another period posted on another day of the month stay, as their lines do. A row of an
    // older version knows no day, and goes with its month as it always did.
    store_.select(TAX::chave_01, month_.yearFirst())
        .where(within(TAX::codigoimovel, criteria_.imoveis) &&
               (TAX::datalancamento == criteria_.lancamento || TAX::datalancamento == Date{}))
        .remove();
}

void FeeRun::write(Progress& progress) {
    for (Lancamento& line : progress.over(std::span{lines_}))
        post(store_, line);
    for (Taxa& summary : summaries_)
        store_.insert(summary);
}

QString FeeRun::summary() const {
    const QString day = criteria_.lancamento.toString();
    const auto properties = std::ssize(summaries_);
    if (properties == 0)
        return "Nenhum imóvel com locatário no intervalo: nenhuma taxa lançada em " + day + '.';
    const auto lines = std::ssize(lines_);
    return QString{"%1: %2 em %3."}.arg(counted(properties, u"imóvel calculado", u"imóveis calculados"),
                                        lines == 0 ? QString{"nenhuma taxa lançada"}
                                                   : counted(lines, u"taxa lançada", u"taxas lançadas"),
                                        day);
}

} // namespace

void CalculoDeTaxas::proposeDates() {
    periodo = restOfMonth(periodo.first);
    lancamento = periodo.last;
}

void CalculoDeTaxas::check(Store& store) const {
    checkPeriod(periodo);
    if (!lancamento)
        throw Error::refusal("Informe a data em que as taxas devem ser incluídas.", "Aviso");
    [[maybe_unused]] const FeeAccounts accounts{store};
    refuseOtherPeriodOnTheDay(store, *this);
}

std::vector<Date> CalculoDeTaxas::earlierPostings(Store& store) const {
    // A period's fees are posted at its end or soon after, so the rows of the months before it are not read.
    const Month from = Month{periodo.first} - 1;
    std::set<Date> days;
    for (const Taxa& taxa : store.select(TAX::chave_01)
                                .from({from.yearFirst()})
                                .where(within(TAX::codigoimovel, imoveis) && TAX::datalancamento != Date{} &&
                                       TAX::datalancamento != lancamento &&
                                       TAX::datainicial <= periodo.last && TAX::datafinal >= periodo.first))
        days.insert(taxa.datalancamento);
    return {days.begin(), days.end()};
}

QString substituiTaxasAnteriores(const std::vector<Date>& earlier) {
    QStringList days;
    for (const Date day : earlier)
        days << day.toString();
    return "As taxas deste período já foram lançadas em " + days.join(", ") + ". Substituir?";
}

void CalculaTaxas(Store& store, const CalculoDeTaxas& criteria, Progress& progress) {
    const QString calculating = "Calculando Taxas. Aguarde...";
    criteria.check(store);
    FeeRun run{store, criteria};

    progress.setText(calculating);
    const auto imoveis = store.select(IMO::chave_01).where(within(IMO::codigoimov, criteria.imoveis));
    for (const Imovel& imovel : progress.over(imoveis))
        if (const auto tenant = currentTenant(store, imovel.codigoimov))
            run.calculate(imovel, *tenant);
    run.refuseClosedMonths();

    Transaction transaction{store};
    progress.setText("Taxas já calculadas. Excluindo...");
    run.deleteEarlierRun(progress);
    progress.setText(calculating);
    run.write(progress);
    transaction.commit();
    progress.setSummary(run.summary());
}

} // namespace varenso
