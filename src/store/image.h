#pragma once

#include "store/schema.h"

// The record image: a row's fields one after the other at fixed widths, without its memos. Integers are
// little-endian, texts are in code page 1252, and a packed number is a sign half-byte and then its digits.
// The audit trail stores these images, so this is a stored format.

namespace varenso {

int imageSize(const Table& table);
int imageOffset(const Table& table, const Field& field);

QByteArray imageOf(const Table& table, const Row& row);
/// Fills the row's fixed fields. Throws when the image is short or holds an impossible number.
void readImage(const Table& table, QByteArrayView image, Row& row);

/// One field's bytes. For a memo or a binary object they are its contents, unpadded.
QByteArray imageOf(const Field& field, const Row& row);
void readImage(const Field& field, QByteArrayView bytes, Row& row);

/// Makes the row's values what the table would store: texts cut to their width and without trailing blanks,
/// numbers rounded to their places. Throws when a number or a character does not fit.
void fitToTable(const Table& table, Row& row);

} // namespace varenso
