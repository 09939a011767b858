#pragma once

#include "reports/rtf/rich_text.h"

namespace varenso::rtf {

/// The document as an RTF file of plain ASCII.
QByteArray write(const QTextDocument& document, const PageSetup& page = {});

} // namespace varenso::rtf
