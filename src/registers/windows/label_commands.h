#pragma once

#include "ui/browse.h"
#include "ui/process.h"

namespace varenso {

/// The buttons that mark and unmark everybody for mailing labels. `who` is "os locadores".
void labelCommands(RecordBrowse& browse, RowList& list, const QString& who, Job mark, Job unmark);

} // namespace varenso
