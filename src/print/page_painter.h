#pragma once

#include "print/page.h"

class QPainter;

namespace varenso {

/// Draws a page for the preview, the printer and the PDF alike. The painter's origin is the paper's corner.
void paintPage(QPainter& painter, const Page& page, double pixelsPerMillimetre);

} // namespace varenso
