#pragma once

#include "print/text_style.h"

#include <QFont>
#include <QStringList>

// Text is measured in millimetres from the font's design widths, never on a device. So a line is as wide, and
// breaks at the same word, on the screen, on any printer and in a PDF. Any thread may call these.

namespace varenso {

double textWidth(QStringView text, const Typeface& face);
/// From the top of a line to its baseline.
double ascentOf(const Typeface& face);
double lineHeightOf(const Typeface& face);

/// The font that draws `face` with the measured widths, at a size of `pixels`.
QFont fontOf(const Typeface& face, int pixels);

struct FittedLine {
    QString text;
    Typeface face;
    bool elided = false;
};

/// One line, made no wider than `width`: by smaller type, and then by an ellipsis.
FittedLine fitLine(QString text, const TextStyle& style, double width);

/// Breaks at line feeds and between words; inside a word only when it is wider than a line.
QStringList wrapLines(const QString& text, const Typeface& face, double width);

struct FittedLines {
    QStringList lines;
    Typeface face;
    bool elided = false;
};

/// Wrapped lines, made no higher than `height` in the same two steps as `fitLine`.
FittedLines fitLines(const QString& text, const TextStyle& style, double width, double height);

} // namespace varenso
