/*
 * Goes through the properties once and writes a line for each lease that ends within the days of
 * notice.
 */
#include "reports/rules/avisa_contrato.h"

#include "base/clock.h"
#include "base/picture.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/tables/properties.h"
#include "store/store.h"

namespace varenso {
namespace {

constexpr int daysOfNotice = 30;

// An ultimoadit date, when there is one, takes the place of fimcontrat.
Date fimDaLocacao(const Imovel& imovel) {
    return imovel.ultimoadit ? imovel.ultimoadit : imovel.fimcontrat;
}

// Control characters go first, so that a line break in an address cannot split the line.
QString lineOf(const Imovel& imovel) {
    return pictures::code.format(imovel.codigoimov) + " - " + fitted(withoutControls(imovel.enderecoim), 30) +
           " - " + fimDaLocacao(imovel).toString();
}

} // namespace

bool gravaContratosAVencer(Store& store) {
    // On 1 June this runs from 2 June to 1 July.
    const Range<Date> soon{today() + 1, today() + daysOfNotice};
    QStringList lines;
    for (const Imovel& imovel : store.select(IMO::chave_01))
        if (soon.contains(fimDaLocacao(imovel)))
            lines << lineOf(imovel);

    if (lines.isEmpty())
        DeleteFileByName(arquivoDeContratos);
    else
        writeLines(arquivoDeContratos, lines);
    return !lines.isEmpty();
}

} // namespace varenso
