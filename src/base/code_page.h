#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Code page 1252, in which field widths are counted and exchanged files are written: a byte a character.
namespace varenso::cp1252 {

std::optional<unsigned char> byteOf(QChar character);
QChar characterOf(unsigned char byte);

bool canEncode(QStringView text);
/// Characters that the code page lacks become '?'.
QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);

} // namespace varenso::cp1252
