#include "base/code_page.h"

#include <algorithm>
#include <string_view>

namespace varenso::cp1252 {
namespace {

/// Bytes 0x80 to 0x9F; all others are as in Latin-1. The five unassigned ones stand for themselves, so that
/// any bytes survive decoding and encoding.
constexpr std::u16string_view upperBlock = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr unsigned upperBlockStart = 0x80;
static_assert(upperBlock.size() == 32);

constexpr bool inUpperBlock(unsigned code) {
    return code >= upperBlockStart && code < upperBlockStart + upperBlock.size();
}

} // namespace

std::optional<unsigned char> byteOf(QChar character) {
    const char16_t code = character.unicode();
    if (code <= 0xFF && !inUpperBlock(code))
        return code;
    if (const auto index = upperBlock.find(code); index != upperBlock.npos)
        return upperBlockStart + index;
    return std::nullopt;
}

QChar characterOf(unsigned char byte) {
    return inUpperBlock(byte) ? upperBlock[byte - upperBlockStart] : char16_t{byte};
}

bool canEncode(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80 || byteOf(c); });
}

QByteArray encode(QStringView text) {
    QByteArray bytes{text.size(), Qt::Uninitialized};
    std::ranges::transform(text, bytes.begin(), [](QChar c) { return char(byteOf(c).value_or('?')); });
    return bytes;
}

QString decode(QByteArrayView bytes) {
    QString text{bytes.size(), Qt::Uninitialized};
    std::ranges::transform(bytes, text.begin(), characterOf);
    return text;
}

} // namespace varenso::cp1252
