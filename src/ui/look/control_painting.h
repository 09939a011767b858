#pragma once

#include <QStyleOption>

class QPainter;

/// How `FlatStyle` paints the controls: in the dress of their window, or else in the plain colours.
namespace varenso::painting {

/// The rounded box of an entry, text, combo or spin, coloured by whether it is read-only, required or edited.
void entryBox(QPainter& painter, const QStyleOption& option, const QWidget& entry);
void listBox(QPainter& painter, const QStyleOption& option, const QWidget& list);
/// The colour inside that box.
QColor entryFill(const QStyleOption& option, const QWidget& entry);
void arrow(QPainter& painter, const QStyleOption& option, const QRect& place, Qt::ArrowType direction);

void button(QPainter& painter, const QStyleOption& option, const QWidget* widget);
void sheet(QPainter& painter, const QStyleOption& option, const QWidget* widget);
void tab(QPainter& painter, const QStyleOptionTab& option, const QWidget* widget);
/// One of the letters under a list.
void letterTab(QPainter& painter, const QStyleOptionTab& option);
void heading(QPainter& painter, const QStyleOption& option, const QWidget* widget);

QColor gridColour(const QWidget* list);
/// `from`, moved this part of the way to `to`.
QColor mixed(const QColor& from, const QColor& to, float part);

} // namespace varenso::painting
