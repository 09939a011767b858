/*
 * Shows the file named by `arquivoDeNegados` in the text viewer, under a title and a note of its
 * own. It does no waiting itself, but hands the viewer's task to the caller.
 */
#include "statements/windows/mostra_email_negado.h"

#include "statements/rules/envio_de_balancetes.h"
#include "ui/kit/text_viewer.h"

namespace varenso {

Task<> MostraEmailNegado(Activity& activity) {
    return viewTextFile(activity, {.window = {"MostraEmailNegado", "Visualiza um arquivo TEXTO", 8},
                                   .fileName = arquivoDeNegados,
                                   .loadingText = "E-mails que não foram enviados",
                                   .note = " E-mails que não foram enviados. Verifique. ",
                                   .columns = 100});
}

} // namespace varenso
