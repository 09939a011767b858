#include "base/tax_number.h"

#include "base/text.h"

namespace varenso {

QString bareTaxNumber(QStringView typed) {
    return typed.toString().toUpper().removeIf([](QChar c) { return !isDigit(c) && (c < u'A' || c > u'Z'); });
}

bool isCpf(QStringView typed) {
    return bareTaxNumber(typed).size() == 11;
}

bool isCnpj(QStringView typed) {
    return bareTaxNumber(typed).size() == 14;
}

QString formattedTaxNumber(QStringView typed) {
    QString bare = bareTaxNumber(typed);
    if (isCpf(bare))
        return bare.insert(9, u'-').insert(6, u'.').insert(3, u'.');
    if (isCnpj(bare))
        return bare.insert(12, u'-').insert(8, u'/').insert(5, u'.').insert(2, u'.');
    return typed.trimmed().toString();
}

} // namespace varenso
