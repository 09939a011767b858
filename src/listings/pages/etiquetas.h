#pragma once

#include "base/progress.h"
#include "core/tables/support.h"
#include "print/report.h"
#include "store/store.h"

namespace varenso {

/// Whose labels are printed, and how one of them looks.
struct ModeloDeEtiqueta {
    /// A field's place is in thousandths of an inch from the label's corner.
    struct Campo {
        const Field& field;
        BandArea area;
    };

    /// It names the print job.
    QString procedure;
    QString pdfName;
    Selection (*rows)(Store&);
    double points;
    std::vector<Campo> textos;
    Campo cep;
    /// The operator needs the right to the area named after the procedure.
    bool guarded = false;
};

extern const ModeloDeEtiqueta etiquetaDeCliente, etiquetaDeLocatario, etiquetaDeAdicional,
    etiquetaDeRemetente;

struct Tiragem {
    /// The cell of the first label, for a sheet that is partly used. In both, 0 counts as 1.
    int inicio = 0;
    int copias = 0;
};

struct PedidoDeEtiquetas {
    const ModeloDeEtiqueta& modelo;
    LabelLayout layout;
    Tiragem tiragem;
    /// Empty is Arial.
    QString fonte;
};

void printEtiquetas(Store& store, const PedidoDeEtiquetas& pedido, Report& report, Progress& progress);

} // namespace varenso
