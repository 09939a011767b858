#pragma once

#include "print/document.h"

#include <QStringList>

namespace varenso {

/// What a reader would complain of, a line each: texts that overlap one another or a figure, marks outside
/// the printable area, and texts that were elided or shrunk past reading. Empty for a sound document.
QStringList layoutFaults(const Document& document);

} // namespace varenso
