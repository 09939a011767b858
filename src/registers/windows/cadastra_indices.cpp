/*
 * Runs the form for one index value and, after an insert, offers a new row filled from the last
 * one saved. The keepInserting callback empties the row, the onRowShown callback refills it, and
 * incluiIndice does the insert.
 */
#include "registers/windows/cadastra_indices.h"

#include "registers/rules/imoveis.h"

namespace varenso {

Task<FormResult> CadastraIndices(Activity& activity, FormCall call) {
    Form<Indice> form{activity, {"CadastraIndices", "Cadastra ÍNDICES", 10}, call};
    Indice& indice = form.row();
    form.entry("Tipo do Índice:", indice.tipoindice).remembered().required().tip(dicaTipoIndice);
    form.entry("Data do Índice:", indice.datadoindice).required().tip("Dia, mês e ano do índice");
    form.entry("Indice:", indice.indice, pictureIndice).tip("Índice para reajuste");

    // Values come in series, so each new one is offered as a change to the last.
    form.keepInserting([&] { indice = {}; });
    // Outside an insert the copy is skipped, because it would overwrite the stored values of the
    // row on show.
    form.onRowShown([&] {
        if (!form.isInserting())
            return;
        const Indice& ultimo = form.lastSaved();
        indice.tipoindice = ultimo.tipoindice;
        indice.datadoindice = ultimo.datadoindice;
        indice.indice = ultimo.indice;
    });
    form.insertWith(incluiIndice);
    co_return co_await form.run();
}

} // namespace varenso
