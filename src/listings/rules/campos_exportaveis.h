#pragma once

#include "base/picture.h"
#include "store/schema.h"

namespace varenso {

struct CampoExportado {
    /// As the header line spells it: "LOCD:SaldoAtual".
    QString label;
    const Field* field;
    Picture picture;
};

/// What a register offers for export, in order, each field with the picture that it starts with.
std::vector<CampoExportado> camposExportaveis(const Table& table);

} // namespace varenso
