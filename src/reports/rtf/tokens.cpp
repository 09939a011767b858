/*
 * Cuts tokens off the front of rest_, one per call of next(), until nothing is left and End comes
 * back. Bytes are consumed through take(), which stops at the end, so a truncated file yields
 * short tokens. Words may be views into the caller's bytes, which must outlive them.
 */
#include "reports/rtf/tokens.h"

#include "base/code_page.h"

#include <charconv>

namespace varenso::rtf {
namespace {

constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view digits = "0123456789";

/// 0 when it is not a number, or too large.
int numberOf(std::string_view text, int base = 10) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number, base);
    return number;
}

Token characterOf(int byte) {
    // A char may be signed: 0xE9 can arrive as -23, and the cast makes it 233 again.
    return {.kind = Token::Kind::Character, .character = cp1252::characterOf(static_cast<uchar>(byte))};
}

} // namespace

Token Tokens::next() {
    takeAll("\r\n");
    if (rest_.empty())
        return {};
    switch (const char byte = take(1).front()) {
    case '{': return {Token::Kind::Open};
    case '}': return {Token::Kind::Close};
    case '\\': return afterBackslash();
    default: return characterOf(byte);
    }
}

std::string_view Tokens::take(std::size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
}

std::string_view Tokens::takeAll(std::string_view allowed) {
    // When all that is left is allowed, find_first_not_of gives npos, and take() clips that to the
    // rest.
    return take(rest_.find_first_not_of(allowed));
}

std::optional<int> Tokens::takeNumber() {
    // A minus counts only right before a digit: "\li-360" gives -360, while "\b-x" leaves "-x" as
    // text.
    const bool negative = rest_.starts_with('-') && rest_.find_first_of(digits) == 1;
    take(negative ? 1 : 0);
    const std::string_view number = takeAll(digits);
    if (number.empty())
        return std::nullopt;
    return negative ? -numberOf(number) : numberOf(number);
}

Token Tokens::afterBackslash() {
    const std::string_view word = takeAll(letters);
    if (word.empty())
        return controlSymbol();
    const std::optional<int> number = takeNumber();
    // One space ends the word and belongs to it; a second one is text.
    if (rest_.starts_with(' '))
        take(1);
    // Raw bytes follow, and may look like braces.
    if (word == "bin")
        take(std::max(number.value_or(0), 0));
    return {Token::Kind::Word, word, number};
}

Token Tokens::controlSymbol() {
    const std::string_view symbol = take(1);
    if (symbol == "'")
        return characterOf(numberOf(take(2), 16));
    if (symbol == "\\" || symbol == "{" || symbol == "}")
        return characterOf(symbol.front());
    // With "\r\n" after the backslash, the "\r" gives the paragraph and next() skips the "\n".
    return {Token::Kind::Word, symbol == "\n" || symbol == "\r" ? "par" : symbol};
}

} // namespace varenso::rtf
