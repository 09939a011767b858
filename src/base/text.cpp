/*
 * Small text helpers for padding, cutting and cleaning strings. withoutControls and toAscii both
 * go through mapped, which turns one character into one, so positions in the text stay the same.
 */
#include "base/text.h"

#include "base/collation.h"

#include <algorithm>

namespace varenso {
namespace {

QString mapped(QStringView text, QChar (*map)(QChar)) {
    QString result{text.size(), Qt::Uninitialized};
    std::ranges::transform(text, result.begin(), map);
    return result;
}

QChar asciiOf(QChar c) {
    // The two strings pair up by index and must stay equally long.
    constexpr QStringView signs = u"ºª°‘’´“”–—";
    constexpr QStringView lookAlikes = u"oao'''\"\"--";
    if (const auto index = signs.indexOf(c); index >= 0)
        return lookAlikes[index];
    const QChar base = folded(QStringView{&c, 1}).front();
    if (base < u' ' || base > u'~')
        return u' ';
    // A small letter in the source has its base lowered again; other characters keep what folded
    // gave.
    return c.isLower() ? base.toLower() : base;
}

} // namespace

bool isDigits(QStringView text) {
    // all_of is true for an empty range, hence the separate test.
    return !text.isEmpty() && std::ranges::all_of(text, isDigit);
}

QString digitsOf(QStringView text) {
    return text.toString().removeIf([](QChar c) { return !isDigit(c); });
}

QString zeroPadded(std::int64_t number, int width) {
    // The width counts a minus sign: -42 in 6 gives "-00042".
    return QString::asprintf("%0*lld", width, static_cast<long long>(number));
}

QString counted(std::int64_t count, QStringView one, QStringView many) {
    return QString::number(count) + u' ' + (count == 1 ? one : many).toString();
}

QString fitted(QStringView text, int width) {
    // The last argument makes leftJustified cut a longer text.
    return text.toString().leftJustified(width, u' ', true);
}

QString clipped(QStringView text) {
    while (text.endsWith(u' '))
        text.chop(1);
    return text.toString();
}

QString withoutControls(QStringView text) {
    return mapped(text, [](QChar c) { return c.category() == QChar::Other_Control ? QChar{u' '} : c; });
}

QString toAscii(QStringView text) {
    return mapped(text, asciiOf);
}

} // namespace varenso
