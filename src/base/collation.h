#pragma once

#include <QString>

#include <string_view>

namespace varenso {

/// The order of texts, the same on every workstation: case is ignored, and an accented letter sorts with its
/// base letter. Texts that differ only in accents are neighbours, not equals. Returns <0, 0 or >0.
///
/// Stored keys are in this order, so it must never change.
int collate(QStringView a, QStringView b);
int collateUtf8(std::string_view a, std::string_view b);

/// Capitals without accents, for searches that ignore both.
QString folded(QStringView text);

} // namespace varenso
