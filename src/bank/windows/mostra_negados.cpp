/*
 * Names the day's list of tenants not mailed, and shows such a list once.
 */
#include "bank/windows/mostra_negados.h"

#include "base/clock.h"
#include "base/text_file.h"
#include "ui/kit/text_viewer.h"

namespace varenso {

QString arquivoDeNegadosDoDia() {
    // The date's slashes would separate folders in a path, so 05/03/2024 becomes 05-03-2024.
    return "NEGADOS_" + today().toString().replace(u'/', u'-') + ".TXT";
}

Task<> MostraNegados(Activity& activity, QString arquivo) {
    co_await viewTextFile(activity,
                          {.window = {"MostraNegados", "Clientes sem endereço de e-mail cadastrado", 8},
                           .fileName = arquivo,
                           .loadingText = "Registros NEGADOS",
                           .showsBytes = true,
                           .columns = 100});
    DeleteFileByName(arquivo);
}

} // namespace varenso
