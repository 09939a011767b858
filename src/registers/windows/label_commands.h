#pragma once

#include "ui/kit/browse.h"
#include "ui/kit/process.h"

namespace varenso {

/// The buttons that mark and unmark everybody for mailing labels. `who` is "os locadores".
void labelCommands(RecordBrowse& browse, RowList& list, const QString& who, Job mark, Job unmark);

} // namespace varenso
