/*
 * Orders texts without regard to case, by base letters first and by accents only to settle a tie.
 * One template compares both UTF-16 and UTF-8; the overloads of `take` hide the difference, so the
 * two follow the same rules.
 */
#include "base/collation.h"

#include <algorithm>
#include <array>

namespace varenso {
namespace {

/// The capital of a letter of code page 1252. Spelt out, since a library's tables may change.
constexpr char16_t capital(char16_t c) {
    // Capitals lie 0x20 below their small letters; ÷ is left out because × is not its capital.
    if ((c >= u'a' && c <= u'z') || (c >= u'à' && c <= u'þ' && c != u'÷'))
        return c - 0x20;
    switch (c) {
    case u'š': return u'Š';
    case u'œ': return u'Œ';
    case u'ž': return u'Ž';
    case u'ÿ': return u'Ÿ';
    default: return c;
    }
}

constexpr char16_t baseLetter(char16_t capital) {
    constexpr std::u16string_view fromAGrave = u"AAAAAAACEEEEIIIIDNOOOOO×OUUUUYÞS";
    // É lies 9 places after À, and the character at index 9 is E.
    if (capital >= u'À' && capital <= u'ß')
        return fromAGrave[capital - u'À'];
    switch (capital) {
    case u'Š': return u'S';
    case u'Œ': return u'O';
    case u'Ž': return u'Z';
    case u'Ÿ': return u'Y';
    default: return capital;
    }
}

/// Takes the first character off a text.
char16_t take(QStringView& text) {
    const char16_t first = text.front().unicode();
    text = text.sliced(1);
    return first;
}

char16_t take(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    // For é, the bytes C3 A9 give length 2, then 3 << 6 | 0x29 = 0xE9. The length is capped so
    // that a sequence cut short is not read past its end.
    const std::size_t length = std::min<std::size_t>(lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3, utf8.size());
    char16_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
        code = static_cast<char16_t>(code << 6 | (utf8[i] & 0x3F));
    utf8.remove_prefix(length);
    return code;
}

template <class View>
int compare(View a, View b) {
    int firstAccent = 0;
    while (!a.empty() && !b.empty()) {
        const char16_t x = capital(take(a));
        const char16_t y = capital(take(b));
        if (x == y)
            continue;
        if (const int letters = baseLetter(x) - baseLetter(y))
            return letters;
        if (!firstAccent)
            firstAccent = x - y;
    }
    // Length counts before accents: "avó" precedes "avos", although Ó comes after O.
    return a.empty() == b.empty() ? firstAccent : a.empty() ? -1 : 1;
}

} // namespace

int collate(QStringView a, QStringView b) {
    return compare(a, b);
}

int collateUtf8(std::string_view a, std::string_view b) {
    return compare(a, b);
}

QString folded(QStringView text) {
    QString result{text.size(), Qt::Uninitialized};
    std::ranges::transform(text, result.begin(), [](QChar c) { return baseLetter(capital(c.unicode())); });
    return result;
}

} // namespace varenso
