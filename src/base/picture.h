#pragma once

#include "base/value.h"

#include <QString>

#include <optional>

namespace varenso {

/// How a value is shown and typed. The "@" may be left out, and case does not matter.
///
///     @s40            text of 40 characters
///     @n06  @n3       a number in 6 positions, filled with zeros; in 3, filled with blanks
///     @n-15.`2        "-1.234,56": after "@n" come "-" (may be negative), the fill (0, _ or *), the width,
///                     "." (groups thousands), and the places after "`" (a comma) or "." (a period)
///     @d06            dd/mm/yyyy
///     @t01  @t4       hh:mm and h:mm:ss, of a time in hundredths of a second since midnight
///     @p#####-###p    a pattern: "#" is a digit, "<" and ">" are optional digits, the rest stands as written
///
/// A last "B" shows zero as blanks.
class Picture {
public:
    enum class Kind { Text, Number, Date, Time, Pattern };

    /// No picture. Like one that cannot be understood, it shows plain text and takes any text.
    Picture() = default;
    Picture(const char* text) : Picture{QString{text}} {}
    Picture(QString text);

    bool isValid() const { return width_ > 0; }
    Kind kind() const { return kind_; }
    /// In characters.
    int width() const { return width_; }
    int places() const { return places_; }
    bool isSigned() const { return signed_; }
    /// The picture as it was written.
    const QString& text() const { return text_; }

    /// Padded to the width. A number too wide gives up its thousands marks, and then fills with '#'.
    /// Digits that a pattern has no room for follow it.
    QString format(const Value& value) const;
    /// `format` without the padding blanks.
    QString show(const Value& value) const;

    /// What a person typed: text; an int, or a Decimal when there are places; a Date; a time as an int; a
    /// pattern's digits as text. Blanks give the blank value. Nothing when it is invalid or too wide.
    ///
    /// A last comma or period is the decimal mark, unless the text reads as thousands ("1.000"). More places
    /// than the picture has are refused, never rounded. A date may lack its slashes, century or year.
    std::optional<Value> parse(QStringView typed) const;

    bool operator==(const Picture& other) const { return text_ == other.text_; }

private:
    void readNumber(const QString& rest);
    void readPattern(const QString& rest);

    QString spell(Decimal number, bool grouped) const;
    QString formatNumber(Decimal number) const;
    QString formatTime(Decimal hundredths) const;
    QString formatPattern(const Value& value) const;

    bool readsAsThousands(const QString& typed) const;
    std::optional<Value> parseNumber(QString typed) const;
    std::optional<Value> parsePattern(QStringView typed) const;

    QString text_;
    QString pattern_;
    Kind kind_ = Kind::Text;
    int width_ = 0;
    int places_ = 0;
    char16_t fill_ = u' ';
    char16_t decimalMark_ = u',';
    bool signed_ = false;
    bool grouped_ = false;
    bool blankWhenZero_ = false;
};

namespace pictures {

inline const Picture date = "@d06";
inline const Picture code = "@n06";
inline const Picture money = "@n-15.`2";
inline const Picture cep = "@p#####-###p";
inline const Picture month = "@p##/####p";

} // namespace pictures

} // namespace varenso
