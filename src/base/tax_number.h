#pragma once

#include <QString>

// A tax number is a person's CPF or a company's CNPJ, stored as it was typed.

namespace varenso {

/// Without punctuation and blanks. Letters, which a CNPJ may hold, stay, as capitals.
QString bareTaxNumber(QStringView typed);

/// By length alone: 11 characters for a CPF, 14 for a CNPJ.
bool isCpf(QStringView typed);
bool isCnpj(QStringView typed);

/// A CPF or CNPJ whose check digits are right. A CNPJ's letters count as their code less 48, as the tax
/// office reckons them; a CPF of one digit repeated is none.
bool hasValidCheckDigits(QStringView typed);

/// "123.456.789-09" or "12.ABC.345/01DE-35". A number of any other length stays as it was typed.
QString formattedTaxNumber(QStringView typed);

} // namespace varenso
