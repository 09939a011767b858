#pragma once

#include <QIcon>

namespace varenso {

/// An icon of the Breeze theme: `icon("document-save")`.
QIcon icon(const char* breezeName);

/// Sets the style, colours, font and language. Called once, right after the `QApplication` is made.
void applyLook();

} // namespace varenso
