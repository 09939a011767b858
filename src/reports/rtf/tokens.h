#pragma once

#include <QByteArrayView>

#include <optional>
#include <string_view>

namespace varenso::rtf {

struct Token {
    enum class Kind { End, Open, Close, Word, Character };

    Kind kind = Kind::End;
    /// A control word or symbol, without its backslash.
    std::string_view word{};
    std::optional<int> number{};
    QChar character{};
};

/// Cuts RTF into tokens. Any bytes will do: what makes no sense is passed over.
class Tokens {
public:
    explicit Tokens(QByteArrayView bytes) : rest_{bytes.data(), static_cast<std::size_t>(bytes.size())} {}

    Token next();

private:
    std::string_view take(std::size_t count);
    std::string_view takeAll(std::string_view allowed);
    std::optional<int> takeNumber();
    Token afterBackslash();
    Token controlSymbol();

    std::string_view rest_;
};

} // namespace varenso::rtf
