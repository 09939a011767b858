#pragma once

#include "reports/rtf/rich_text.h"

namespace varenso::rtf {

struct Reading {
    PageSetup page;
    /// The file has pictures, tables or the like, which writing the document back would lose.
    bool simplified = false;
};

/// Replaces the document's contents. It never fails: a damaged file gives what can be made of it, and one
/// that is not RTF is plain text.
Reading read(QByteArrayView bytes, QTextDocument& document);

} // namespace varenso::rtf
