#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

namespace varenso {

/// The prompts, captions, headings and numbers that are on show in a window and do not fit their place. The
/// lines of a list and the texts that scroll in their entry may be longer than what is seen of them.
QStringList clippedTexts(const QWidget& window);

/// Whether a framed window stands out of its room: the area that holds it, or else the given screen.
QString beyondItsRoom(const QWidget& framed, QSize screen);

} // namespace varenso
