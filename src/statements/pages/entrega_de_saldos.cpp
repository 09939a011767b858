/*
 * Prints a landscape sheet with one row per owner: identity, bank, branch, account and payee. Both
 * entry points filter by a range of landlord codes and hand their query to one template, so they
 * differ only in the table read and the key that orders the rows.
 */
#include "statements/pages/entrega_de_saldos.h"

#include "base/progress.h"
#include "core/tables/financial.h"
#include "core/tables/people.h"
#include "print/listing.h"
#include "store/store.h"

namespace varenso {
namespace {

/// Landlords and additional owners have the same fields, and in both `codigoloca` is the landlord.
template <class Owner>
void printSheet(Store& store, const Query<Owner>& owners, Report& report, Progress& progress) {
    report.setPaper(Paper::a4().landscape());
    Listing listing{report,
                    ReportHeading{.title = "Entrega de Saldo ao Cliente"},
                    {{"Código:", pictures::code},
                     {"Nome:", "@s40"},
                     {"CPF/CGC:", "@s18"},
                     {"BCO:", "@n04"},
                     {"", "@s20"},
                     {"Agência:", "@n04"},
                     {"", "@s20"},
                     {"Conta Corrente:", "@s20"},
                     {"Favorecido:", "@s40"},
                     {"CPF/CGC:", "@s18"}}};
    listing.setZebra(ink::mist);
    for (const Owner& owner : progress.over(owners)) {
        // Bank, branch and account must match together. Without a match the blank record leaves
        // both names empty, and the owner still gets his row.
        const Banco banco =
            store.find(BAN::chave_01, owner.codigobanc, owner.codigoagen, owner.contacorre).value_or(Banco{});
        // The ten values follow the order of the ten columns above.
        listing.row({owner.codigoloca, owner.nomelocado, owner.cgccpf, owner.codigobanc, banco.nomebanco,
                     owner.codigoagen, banco.nomeagencia, owner.contacorre, owner.nomecorren,
                     owner.cgccpfcont});
    }
}

} // namespace

void EntregaDeSaldos_1(Store& store, const Range<int>& clientes, Report& report, Progress& progress) {
    printSheet(store, store.select(LOCD::chave_01).where(within(LOCD::codigoloca, clientes)), report,
               progress);
}

// The range and the printed code are the landlord's, so two additional owners of landlord 12 both
// show 12.
void EntregaDeSaldosAdi_1(Store& store, const Range<int>& clientes, Report& report, Progress& progress) {
    printSheet(store, store.select(ADI::chave_01).where(within(ADI::codigoloca, clientes)), report, progress);
}

} // namespace varenso
