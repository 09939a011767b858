/*
 * Prints four listings from the store in two manners. The two by name print a card for each row: a
 * function turns the row into a Ficha, lines of titled values, and printFicha draws it as one
 * band. The two by number print table rows through a Listing, the last of them grouped by client.
 * The first pair must set the page header themselves before a card is printed, while the other
 * pair hand the same kind of heading to their Listing.
 */
#include "listings/pages/listagens.h"

#include "base/collation.h"
#include "core/lookups.h"
#include "core/tables/properties.h"
#include "payables/pages/cabecalho.h"
#include "print/groups.h"
#include "print/listing.h"

namespace varenso {
namespace {

constexpr QColor roxo{128, 0, 128};

/// A value under its title, `x` thousandths of an inch from the margin. It may reach the next one.
struct Dado {
    int x;
    QString titulo;
    QString valor;
    bool destaque = false;
};
using Ficha = std::vector<std::vector<Dado>>;

// A code of zero counts as no CEP and gives an empty text, not a formatted zero.
QString cepText(int cep) {
    return cep ? pictures::cep.show(cep) : QString{};
}

Ficha fichaDoCliente(const Locador& locador) {
    return {{{42, "Código:", pictures::code.show(locador.codigoloca), true},
             {720, "Nome:", locador.nomelocado, true},
             {4200, "Tel comercial:", locador.telefoneco}},
            {{720, "Bairro:", locador.bairro},
             {2100, "Cidade:", locador.cidade},
             {3480, "UF:", locador.estado},
             {4200, "Tel. Residencial:", locador.telefonere}}};
}

// The address comes from the fields that end in c. ClientesComImoveis_1 prints the set without
// that ending, so the two are not interchangeable.
Ficha fichaDoLocatario(const Locatario& locatario) {
    return {
        {{42, "Código:", pictures::code.show(locatario.codigoimov), true},
         {720, "Nome:", locatario.nomelocata, true}},
        {{720, "Endereço:", locatario.enderecoc},
         {3700, "Bairro:", locatario.bairroc},
         {4900, "Cidade:", locatario.cidadec},
         {6100, "UF:", locatario.estadoc},
         {6520, "CEP:", cepText(locatario.cepc)}},
        {{720, "Tel comercial:", locatario.telefoneco}, {3700, "Tel. Residencial:", locatario.telefonere}},
        {{720, "E-mail:", locatario.email}}};
}

// Each inner vector is one line of the card, 300 high, with the values 120 below their titles. A
// client's two lines stand at 50 and 350, which puts the cut line at 650.
void printFicha(Report& report, const Ficha& ficha) {
    constexpr int lineHeight = 300, titleHeight = 120, gap = 50;
    Band band = report.band(0, BandUnit::Mils);
    int y = gap;
    for (const std::vector<Dado>& linha : ficha) {
        for (auto dado = linha.begin(); dado != linha.end(); ++dado) {
            // A value may run to 50 short of the next one, and the last to 50 short of the band's
            // edge. The client's code, at 42 before a name at 720, gets 628. The positions in a
            // line must rise from left to right, or a width turns negative.
            const double width = (dado + 1 == linha.end() ? band.width() : dado[1].x) - dado->x - gap;
            const TextStyle style = dado->destaque ? arial(9).bold().colored(ink::green) : arial(9);
            band.text({dado->x, y, width}, dado->titulo, arial(7).colored(ink::grey));
            band.text({dado->x, y + titleHeight, width}, dado->valor, style.whole());
        }
        y += lineHeight;
    }
    // The clerks cut the cards apart along this line.
    band.text({0, y, 6865}, QString{94, u'.'}, courier(8.5));
    report.print(std::move(band));
}

// Both ends belong to the range. When the first name sorts after the last, no name passes.
bool isWithin(const QString& nome, const Range<QString>& nomes) {
    const QString sought = folded(nome);
    return collate(folded(nomes.first), sought) <= 0 && collate(sought, folded(nomes.last)) <= 0;
}

template <class R>
void printFichas(const Query<R>& rows, const Column<R, QString>& nome, const Range<QString>& nomes,
                 Ficha (*fichaDe)(const R&), Report& report, Progress& progress) {
    // The names are tested here, row by row, and not in the query, so the loop also passes over
    // rows that print nothing. The cards come out in the order of the key that the caller selected
    // by.
    for (const R& row : progress.over(rows))
        if (isWithin(nome.of(row), nomes))
            printFicha(report, fichaDe(row));
}

} // namespace

void ListagemClientes_1(Store& store, const Range<QString>& nomes, Report& report, Progress& progress) {
    report.setHeader(headingBand(report, cabecalho(store, "Listagem de Clientes em Ordem Alfabética")));
    printFichas(store.select(LOCD::chave_02), LOCD::nomelocado, nomes, fichaDoCliente, report, progress);
}

void ListagemLocatarios_1(Store& store, const Range<QString>& nomes, Report& report, Progress& progress) {
    report.setHeader(headingBand(report, cabecalho(store, "Listagem de Locatários em Ordem Alfabética")));
    printFichas(store.select(LOCT::chave_02).where(LOCT::situacao == "A"), LOCT::nomelocata, nomes,
                fichaDoLocatario, report, progress);
}

void ListagemImoveis_1(Store& store, const Range<int>& imoveis, Report& report, Progress& progress) {
    Listing listing{report,
                    cabecalho(store, "Listagem de Imóveis em Ordem Numérica"),
                    {{"Código:", pictures::code},
                     {"Endereço:", "@s40"},
                     {.title = "Bairro/Cidade:", .picture = "@s25", .wraps = true},
                     {"UF:", "@s2"},
                     {"Ocupacão:", "@s6"},
                     {"Tipo:", "@s15"}}};
    // Made once and printed after each row, so it is passed on without a move, unlike the band of
    // a card.
    Band divisoria = report.band(1.2);
    divisoria.rule(0.6, {.color = ink::silver});

    for (const Imovel& imovel :
         progress.over(store.select(IMO::chave_01).where(within(IMO::codigoimov, imoveis)))) {
        // The line break puts district and city on separate lines of one column, which is why that
        // column is declared with wraps.
        listing.row({{imovel.codigoimov, roxo},
                     {imovel.enderecoim, roxo},
                     QString{imovel.bairro + u'\n' + imovel.cidade},
                     imovel.estado,
                     imovel.ocupacao,
                     imovel.tipolocacb});
        report.print(divisoria, KeepWith::Previous);
    }
}

// The listing starts from the tenants' rows and not from the landlords, so a landlord in the range
// without such a row gets no group.
void ClientesComImoveis_1(Store& store, const Range<int>& clientes, Report& report, Progress& progress) {
    const std::vector<Locatario> locatarios =
        store.select(LOCT::chave_04).where(within(LOCT::cliente, clientes)).all();
    Listing listing{report,
                    cabecalho(store, "Listagem de Clientes com Imóveis"),
                    {{"Imóvel:", pictures::code},
                     {"Endereço:", "@s40"},
                     {"Bairro:", "@s15"},
                     {"Cidade:", "@s15"},
                     {"UF:", "@s2"},
                     {"CEP:", "@s9"}}};
    progress.start(std::ssize(locatarios));
    for (const auto doCliente : groupsOf(locatarios, &Locatario::cliente)) {
        // All rows of a group share the client, so the first one gives the code, and the name is
        // looked up once for the group.
        const int cliente = doCliente.front().cliente;
        listing.beginGroup("Cliente: " + pictures::code.show(cliente) + "  " + nomeDoLocador(store, cliente));
        for (const Locatario& locatario : doCliente) {
            listing.row({locatario.codigoimov, locatario.endereco, locatario.bairro, locatario.cidade,
                         locatario.estado, cepText(locatario.cep)});
            // Steps count tenants and not groups, to match the total given to start.
            progress.step();
        }
        listing.endGroup();
    }
}

} // namespace varenso
