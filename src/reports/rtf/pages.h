#pragma once

#include "print/document.h"
#include "reports/rtf/rich_text.h"

namespace varenso::rtf {

/// Sets the text on pages, for any of the print targets.
Document pagesOf(const QTextDocument& text, const PageSetup& setup, const QString& title);

} // namespace varenso::rtf
