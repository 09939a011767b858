/*
 * Times how long the property browse takes to open and locate an address by its first letter, with
 * 50,000 properties against 500. The two folders are filled once and only read afterwards, and a
 * round opens its own session on one of them.
 */
#include "bench/benchmark.h"
#include "bench/scratch_folder.h"
#include "clerk/clerk.h"
#include "core/tables/agency.h"
#include "core/tables/people.h"
#include "registers/windows/pesquisa_imoveis.h"

#include <QMdiArea>

namespace varenso::bench {
namespace {

/// Rented properties whose streets run through the alphabet, in another order than their codes.
void addProperties(Store& store, int count) {
    Transaction transaction{store};
    store.insert(Usuario{.usuarioendereco = "Rua da Quitanda, 1"});
    for (int code = 1; code <= count; ++code) {
        // 7 and 26 share no factor, so 26 codes in a row give 26 different initials: code 1 gives
        // H, code 2 gives O, and code 24 gives M, since 168 % 26 is 12.
        const QChar initial{'A' + code * 7 % 26};
        store.insert(
            Imovel{.codigoimov = code, .enderecoim = QString{"%1 de Maio, %2"}.arg(initial).arg(code)});
        store.insert(Locatario{.codigoimov = code, .cliente = 1, .sequenciai = 1, .situacao = "A"});
    }
    transaction.commit();
}

/// Through a new connection, as when the menu starts it.
Seconds timeOpenAndLocate(const Database& database) {
    QMdiArea area;
    area.resize(1360, 620);
    area.show();
    area.activateWindow();
    Session session;
    session.area = &area;
    session.data = database;
    Clerk clerk{session};
    clerk.settle();
    // `type` settles before it returns, so the time includes the reading that the letter sets off.
    const Seconds time = timeOf([&] { clerk.start(PesquisaImoveis, std::nullopt).type("m"); });
    require(clerk.highlighted().contains("|M de Maio"), "the address is located");
    require(clerk.lines("List").size() == 1, "its tenant is listed");
    clerk.press("Saída");
    return time;
}

Times measureOpen() {
    ScratchFolder large;
    ScratchFolder small;
    addProperties(large.store, 50'000);
    addProperties(small.store, 500);
    return bestOf(
        9, [&] { return timeOpenAndLocate(large.database); },
        [&] { return timeOpenAndLocate(small.database); });
}

const Benchmark browseOpen{"browse_open", 2, measureOpen};

} // namespace
} // namespace varenso::bench
