#pragma once

#include "core/tables/support.h"
#include "print/document.h"

namespace varenso {

/// The paper code of a sheet whose size the layout gives.
constexpr int papelDefinido = 254;

/// The printers' number for a paper, which begins its name: 9 of "9   A4".
int codigoDoPapel(const LabelLayout& layout);
Paper papelDe(const LabelLayout& layout);

/// The cells of a sheet of labels, filled across and then down.
class FolhaDeEtiquetas {
public:
    /// Refuses a layout on which no label fits.
    explicit FolhaDeEtiquetas(LabelLayout layout);

    int capacidade() const { return colunas_ * linhas_; }
    /// Where the fields of a cell, counted from 0, are measured from: millimetres from the paper's corner.
    QPointF origem(int celula) const;

private:
    LabelLayout layout_;
    int colunas_;
    int linhas_;
};

} // namespace varenso
