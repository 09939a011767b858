#include "reports/pages/relatorios_de_cobranca.h"

#include "billing/rules/recibos.h"
#include "core/lookups.h"
#include "ledger/pages/paginas_do_razao.h"
#include "print/groups.h"
#include "print/heading.h"
#include "reports/pages/partes_de_cobranca.h"

namespace varenso {
namespace {

using Charges = std::span<const Lancamento>;

std::vector<Lancamento> chargesOf(Store& store, const SelecaoDeCobrancas& criteria) {
    const bool paid = criteria.situacao == SelecaoDeCobrancas::pago;
    const auto& date = paid ? BAL::datapagamento : BAL::datareceita;
    auto wanted = within(date, criteria.periodo) && within(BAL::codigoimovel, criteria.imoveis) &&
                  BAL::tipolancamento == Tipo::recibo;
    if (criteria.situacao != SelecaoDeCobrancas::geral)
        wanted = wanted && (paid ? BAL::datapagamento != Date{} : BAL::datapagamento == Date{});
    // No key begins with the payment date.
    const auto lines = paid ? store.select<Lancamento>() : store.select(BAL::chave_04);
    return lines.where(wanted)
        .orderBy({date, BAL::codigoimovel, BAL::codigoconta_1, BAL::codigoconta_2})
        .all();
}

/// The choice stands centred under the title.
Band headingOf(Store& store, const Report& report, const QString& title, const SelecaoDeCobrancas& criteria) {
    constexpr std::array situacoes{"* GERAL *", "* PAGO *", "* EM ABERTO *"};
    Band band = headingBand(report, {.title = titleWithPeriod(title, criteria.periodo),
                                     .company = {agency(store).usuarioempresa}});
    band.paragraph({0, band.height(), band.width()},
                   situacoes.at(criteria.situacao - SelecaoDeCobrancas::geral), arial(9).bold().centred());
    band.pad(1);
    return band;
}

QString propertyTitle(Store& store, Charges charges) {
    const int imovel = charges.front().codigoimovel;
    return codeAndName("Imóvel:", imovel, enderecoDoImovel(store, imovel));
}

/// A property's charges of one due date are its slip. Under them, when the slip was paid in part, what the
/// payment paid and what is still due, beside the slip's own total in `column`.
std::optional<ParteDoRecibo> printPart(Store& store, Listing& listing, Charges property, int column) {
    const std::optional<Inadimplente> total = totalsOf(store, reciboOf(property.front())).first();
    std::optional<ParteDoRecibo> parte = total ? parteDoRecibo(store, *total) : std::nullopt;
    if (parte) {
        listing.summary("Pago em parte>", column, {parte->paga}, false);
        listing.summary("Em aberto>", column, {parte->falta}, false);
    }
    return parte;
}

/// What is still owed of the open slips of a total, once a part was paid of any of them.
struct EmAberto {
    Decimal valor;
    bool temParte = false;

    void add(Charges property, const std::optional<ParteDoRecibo>& parte) {
        valor += parte ? parte->falta : sumOf(property, signedValue);
        temParte = temParte || parte.has_value();
    }
    void add(const EmAberto& dia) {
        valor += dia.valor;
        temParte = temParte || dia.temParte;
    }
    void print(Listing& listing, int column) const {
        if (temParte)
            listing.summary("Em aberto>", column, {valor}, false);
    }
};

/// The groups follow the due date even when the order is that of payment, so a date may head several. The
/// totals are of what was charged; under those of open charges, what is still owed of them, in `column`,
/// when a part was paid.
void printByDueDate(Listing& listing, const std::vector<Lancamento>& charges,
                    const SelecaoDeCobrancas& criteria, int column, Progress& progress,
                    const std::function<std::optional<ParteDoRecibo>(Charges)>& printProperty) {
    if (charges.empty())
        return;
    const bool isOpen = criteria.situacao == SelecaoDeCobrancas::emAberto;
    EmAberto geral;
    progress.start(std::ssize(charges));
    for (const Charges day : groupsOf(charges, &Lancamento::datareceita)) {
        listing.beginGroup("Data: " + day.front().datareceita.toString());
        EmAberto doDia;
        for (const Charges property : groupsOf(day, &Lancamento::codigoimovel)) {
            doDia.add(property, printProperty(property));
            progress.step(std::ssize(property));
        }
        listing.endGroup("Total Data>");
        if (isOpen)
            doDia.print(listing, column);
        geral.add(doDia);
    }
    listing.total("Total Geral>");
    if (isOpen)
        geral.print(listing, column);
}

} // namespace

void Cobranca_analitica_1(Store& store, const SelecaoDeCobrancas& criteria, Report& report,
                          Progress& progress) {
    const ListingColumn valor{
        .title = "Valor:", .picture = "@n-14.`2", .isSummed = true, .totalPicture = pictures::money};
    Listing listing{report,
                    headingOf(store, report, "Cobrança Analítica, de:", criteria),
                    {{"Conta:", "@s5"}, {"", "@s30"}, {"", "@s40"}, valor}};
    constexpr int column = 3;
    printByDueDate(listing, chargesOf(store, criteria), criteria, column, progress, [&](Charges property) {
        listing.beginGroup(propertyTitle(store, property));
        for (const Lancamento& line : property)
            listing.row({codigoDaConta(line), line.descricao, line.complemento,
                         ListingCell::counting(line.valor, signedValue(line))});
        listing.endGroup("Total>");
        return printPart(store, listing, property, column);
    });
}

void Cobranca_sintetica_1(Store& store, const SelecaoDeCobrancas& criteria, Report& report,
                          Progress& progress) {
    Listing listing{report,
                    headingOf(store, report, "Cobrança Sintética, de:", criteria),
                    {{"", "@s80"}, summed("Valor:")}};
    constexpr int column = 1;
    printByDueDate(listing, chargesOf(store, criteria), criteria, column, progress, [&](Charges property) {
        listing.row({propertyTitle(store, property), sumOf(property, signedValue)});
        return printPart(store, listing, property, column);
    });
}

} // namespace varenso
