#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

// Picture files of the kinds that Qt cannot read, made byte by byte.

namespace varenso {

/// A PCX file of one colour: 24 bits in three planes, each byte written as a run of one.
QByteArray pcx(QSize size, QColor colour);

/// A metafile that fills a square of `side` units with one colour and writes a word in its top-left corner,
/// as most metafiles hold text, with the header that places it.
QByteArray wmf(int side, QColor colour);

/// A metafile of a few hundred KB that writes `texts` lines in a large font across a small square: each
/// costs the drawing library some tens of milliseconds, so that the whole takes it a minute or more.
QByteArray wordyWmf(int texts);

} // namespace varenso
