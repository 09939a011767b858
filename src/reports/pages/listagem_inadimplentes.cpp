#include "reports/pages/listagem_inadimplentes.h"

#include "base/progress.h"
#include "billing/rules/recibos.h"
#include "core/lookups.h"
#include "core/tables/ledger.h"
#include "print/groups.h"
#include "print/heading.h"

namespace varenso {
namespace {

using Debitos = std::span<const Inadimplente>;

/// The amount charged, what a part payment paid of it and what is still due stand side by side.
constexpr int dateX = 990, valueX = 2656, paidX = 3756, dueX = 4856, valueWidth = 1000, notesX = 6050;

/// The two lists differ in their looks, and in whom they hold to owe a property's debt.
struct Relacao {
    ReportHeading heading;
    QColor colour;
    /// Nobody leaves the property out.
    std::function<std::optional<Locatario>(int imovel)> devedor;
};

QString titleUntil(Date ate) {
    return "Listagem de Inadimplentes até: " + ate.toString();
}

std::vector<Inadimplente> overdue(Store& store, Date ate) {
    return store.select(INA::chave_02, Date{})
        .where(INA::codigo_adm >= 1 && INA::data_vencim <= ate)
        .orderBy({INA::codigo_adm, INA::data_vencim})
        .all();
}

/// Among the property's tenant rows that belong to the landlord, the active one, or else the first.
std::optional<Locatario> tenantOfLandlord(Store& store, int imovel, int cliente) {
    std::vector<Locatario> tenants = store.select(LOCT::chave_03, imovel).all();
    if (tenants.empty())
        tenants.emplace_back();
    std::erase_if(tenants, [&](const Locatario& tenant) {
        return cliente ? tenant.cliente != cliente : store.select(LOCD::chave_01, tenant.cliente).exists();
    });
    if (tenants.empty())
        return std::nullopt;
    const auto active = std::ranges::find(tenants, QString{"A"}, &Locatario::situacao);
    return active != tenants.end() ? *active : tenants.front();
}

Band propertyBand(const Report& report, int imovel, const Locatario& tenant, QColor colour) {
    const TextStyle text = arial(8).colored(colour), title = arial(9);
    Band band = report.band(677, BandUnit::Mils);
    band.text({52, 52}, "Imóvel:", text.bold());
    band.field({469, 52}, imovel, pictures::code, text.bold());
    band.text({990, 52}, tenant.nomelocata, text.bold());
    band.text({52, 208}, "Endereço:", text);
    band.text({677, 208, 2650}, tenant.endereco, text);
    band.text({3385, 208}, "Bairro:", text);
    band.text({3802, 208}, tenant.bairro, text);
    band.text({dateX, 450}, "Vencimento:", title);
    band.text({valueX, 450, valueWidth}, "Valor Cobrado:", title.right());
    band.text({paidX, 450, valueWidth}, "Valor Pago:", title.right());
    band.text({dueX, 450, valueWidth}, "Em Aberto:", title.right());
    band.text({notesX, 450}, "OBS:", title);
    band.rule(625, {0.15, ink::grey});
    return band;
}

/// A slip paid in part owes only the rest, and the total is what the tenant still owes. Every figure is of
/// what the slip asks: the stored total also counts the transferred lines, which no slip shows, and may have
/// been typed by hand, so a row charged with it would not add up to what is due.
void printDebts(Store& store, Report& report, Debitos debitos) {
    Decimal cobrado, pago, aberto;
    for (const Inadimplente& total : debitos) {
        const DebitoDoRecibo debito = debitoDoRecibo(store, total);
        Band line = report.band(167, BandUnit::Mils);
        line.field({dateX, 0}, total.data_vencim, pictures::date);
        line.field({valueX, 0, valueWidth}, debito.pedido, pictures::money);
        if (debito.parte) {
            line.field({paidX, 0, valueWidth}, debito.parte->paga, pictures::money);
            pago += debito.parte->paga;
        }
        line.field({dueX, 0, valueWidth}, debito.falta(), pictures::money);
        cobrado += debito.pedido;
        aberto += debito.falta();
        report.print(line);
    }
    const TextStyle bold = arial(8).bold();
    Band total = report.band(354, BandUnit::Mils);
    total.text({1146, 52}, "Total do Débito (Principal)>", bold);
    total.field({valueX, 52, valueWidth}, cobrado, pictures::money, bold);
    if (pago != 0)
        total.field({paidX, 52, valueWidth}, pago, pictures::money, bold);
    total.field({dueX, 52, valueWidth}, aberto, pictures::money, bold);
    report.print(total, KeepWith::Previous);
}

void print(Store& store, const Relacao& relacao, Date ate, Report& report, Progress& progress) {
    Band header = headingBand(report, relacao.heading);
    header.rule(header.height());
    header.pad(2);
    report.setHeader(header);

    const std::vector<Inadimplente> all = overdue(store, ate);
    for (const Debitos debitos : progress.over(groupsOf(all, &Inadimplente::codigo_adm))) {
        const int imovel = debitos.front().codigo_adm;
        if (const std::optional<Locatario> devedor = relacao.devedor(imovel)) {
            report.print(propertyBand(report, imovel, *devedor, relacao.colour), KeepWith::Next);
            printDebts(store, report, debitos);
        }
    }
}

} // namespace

void ListagemInadimplentes_1(Store& store, Date ate, Report& report, Progress& progress) {
    const Relacao relacao{
        .heading = {.title = titleUntil(ate), .company = {agency(store).usuarioempresa}},
        .devedor = [&](int imovel) { return currentTenant(store, imovel).value_or(Locatario{}); }};
    print(store, relacao, ate, report, progress);
}

void ListagemInadimplentesCli_1(Store& store, const DebitosDoCliente& criteria, Report& report,
                                Progress& progress) {
    const Relacao relacao{
        .heading = {.title = titleUntil(criteria.ate),
                    .subtitle = "do cliente: " + nomeDoLocador(store, criteria.cliente),
                    .company = {agency(store).usuarioempresa}},
        .colour = ink::blue,
        .devedor = [&](int imovel) { return tenantOfLandlord(store, imovel, criteria.cliente); }};
    print(store, relacao, criteria.ate, report, progress);
}

} // namespace varenso
