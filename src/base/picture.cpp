#include "base/picture.h"

#include "base/clock.h"
#include "base/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace varenso {
namespace {

constexpr int dateWidth = 10;
constexpr int minutesWidth = 5;
constexpr int secondsWidth = 8;
constexpr int hundredthsInADay = 24 * 60 * 60 * 100;

/// Matches whole texts only.
QRegularExpression grammar(const QString& pattern) {
    return QRegularExpression{QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::CaseInsensitiveOption};
}

bool isDigitPosition(QChar c) {
    return c == u'#' || c == u'<' || c == u'>';
}

qsizetype digitPositions(QStringView pattern) {
    return std::ranges::count_if(pattern, isDigitPosition);
}

QString formatDate(const Value& value) {
    if (toDecimal(value).abs() > Date{31, 12, 9999}.number())
        return {dateWidth, u'#'};
    return fitted(std::get<Date>(convertedLike(value, Date{})).toString(), dateWidth);
}

/// Births lie far back and contracts end soon, so the century reaches only 20 years ahead.
int fullYear(QStringView typed) {
    const int thisYear = today().year();
    if (typed.size() != 2)
        return typed.isEmpty() ? thisYear : typed.toInt();
    const int latest = thisYear + 20;
    return latest - (latest - typed.toInt()) % 100;
}

std::optional<Value> parseDate(const QString& typed) {
    static const auto blank = grammar("[ /]*");
    static const auto withMarks = grammar(R"((\d\d?)[-/. ](\d\d?)(?:[-/. ](\d\d|\d{4})?)?)");
    static const auto digitsOnly = grammar(R"((\d\d)(\d\d)(\d\d|\d{4})?)");
    if (blank.match(typed).hasMatch())
        return Date{};
    const auto parts = (isDigits(typed) ? digitsOnly : withMarks).match(typed);
    if (!parts.hasMatch())
        return std::nullopt;
    return Date::exact(parts.captured(1).toInt(), parts.captured(2).toInt(), fullYear(parts.captured(3)));
}

std::optional<Value> parseTime(const QString& typed) {
    static const auto time = grammar(R"((\d\d?)(?::?(\d\d)(?::?(\d\d))?)?|)");
    const auto parts = time.match(typed);
    const QTime read{parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt()};
    if (!parts.hasMatch() || !read.isValid())
        return std::nullopt;
    return read.msecsSinceStartOfDay() / 10;
}

/// "1.234,5" as "1234.5". Periods before the decimal mark may stand anywhere, as editing leaves them behind.
std::optional<Decimal> readAmount(const QString& typed, int places) {
    static const auto amount = grammar(R"((\d*)|(?|(\d[\d.]*|)[.,]|(\d{1,3}(?:,\d{3})+)\.)(\d*))");
    const auto parts = amount.match(typed);
    if (!parts.hasMatch() || parts.capturedLength(3) > places)
        return std::nullopt;
    // Leading zeros, as a picture filled with zeros shows them, count for nothing.
    QString whole = parts.captured(1) + digitsOf(parts.captured(2));
    qsizetype zeros = 0;
    while (zeros + 1 < whole.size() && whole[zeros] == u'0')
        ++zeros;
    whole.remove(0, zeros);
    return Decimal::parse(QString{whole + u'.' + parts.captured(3)});
}

} // namespace

Picture::Picture(QString text) : text_{std::move(text)} {
    static const auto outline = grammar(R"(\s*@?([sndtp])(.+?)(b?)\s*)");
    const auto parts = outline.match(text_);
    if (!parts.hasMatch())
        return;
    const QChar letter = parts.capturedView(1).front().toLower();
    const QString rest = parts.captured(2);
    const int number = isDigits(rest) && rest.size() <= 4 ? rest.toInt() : 0;

    if (letter == u's') {
        width_ = number;
    } else if (letter == u'n') {
        readNumber(rest);
    } else if (letter == u'p') {
        readPattern(rest);
    } else if (letter == u'd' && number == 6) {
        kind_ = Kind::Date;
        width_ = dateWidth;
    } else if (letter == u't' && (number == 1 || number == 4)) {
        kind_ = Kind::Time;
        width_ = number == 1 ? minutesWidth : secondsWidth;
        fill_ = rest.startsWith(u'0') ? u'0' : u' ';
    }
    blankWhenZero_ = isValid() && parts.capturedLength(3) > 0;
}

void Picture::readNumber(const QString& rest) {
    static const auto number = grammar(
        R"((?<sign>-?)(?<fill>[0_*]?)(?<width>[1-9]\d?)(?<group>[._]?)(?:(?<mark>[.`])(?<places>\d\d?))?)");
    const auto parts = number.match(rest);
    if (!parts.hasMatch() || parts.captured("places").toInt() > Decimal::maxPlaces)
        return;
    kind_ = Kind::Number;
    width_ = parts.captured("width").toInt();
    places_ = parts.captured("places").toInt();
    signed_ = parts.captured("sign") == "-";
    grouped_ = parts.captured("group") == ".";
    decimalMark_ = parts.captured("mark") == "." ? u'.' : u',';
    if (const QString fill = parts.captured("fill"); fill == "0" || fill == "*")
        fill_ = fill.front().unicode();
}

void Picture::readPattern(const QString& rest) {
    if (!rest.endsWith(u'p', Qt::CaseInsensitive) || digitPositions(rest) == 0)
        return;
    kind_ = Kind::Pattern;
    pattern_ = rest.chopped(1);
    width_ = static_cast<int>(pattern_.size());
}

QString Picture::format(const Value& value) const {
    if (!isValid())
        return toText(value);
    if (blankWhenZero_ && isBlank(value))
        return {width_, u' '};
    switch (kind_) {
    case Kind::Number: return formatNumber(toDecimal(value));
    case Kind::Date: return formatDate(value);
    case Kind::Time: return formatTime(toDecimal(value));
    case Kind::Pattern: return formatPattern(value);
    case Kind::Text: break;
    }
    return fitted(toText(value), width_);
}

QString Picture::show(const Value& value) const {
    return kind_ == Kind::Text ? clipped(format(value)) : format(value).trimmed();
}

/// The minus is shown even where the picture has none: an amount must never read as its opposite.
QString Picture::spell(Decimal number, bool grouped) const {
    QString text = number.abs().toString(places_).replace(u'.', decimalMark_);
    const qsizetype wholeDigits = text.size() - (places_ > 0 ? places_ + 1 : 0);
    for (qsizetype at = wholeDigits - 3; grouped && at > 0; at -= 3)
        text.insert(at, u'.');
    return number.rounded(places_) < 0 ? u'-' + text : text;
}

QString Picture::formatNumber(Decimal number) const {
    if (blankWhenZero_ && number.rounded(places_) == 0)
        return {width_, u' '};
    QString text = spell(number, grouped_);
    if (text.size() > width_)
        text = spell(number, false);
    if (text.size() > width_)
        return {width_, u'#'};
    const bool afterSign = fill_ != u' ' && text.startsWith(u'-');
    return text.insert(afterSign ? 1 : 0, QString{width_ - text.size(), fill_});
}

QString Picture::formatTime(Decimal hundredths) const {
    if (hundredths < 0 || hundredths >= hundredthsInADay)
        return {width_, u'#'};
    const auto time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(hundredths.truncated().scaled(1)));
    return time.toString(width_ == minutesWidth ? "h:mm" : "h:mm:ss").rightJustified(width_, fill_);
}

QString Picture::formatPattern(const Value& value) const {
    const bool isText = std::holds_alternative<QString>(value);
    const QString digits = digitsOf(isText ? toText(value) : toDecimal(value).toString(0));
    if (digits.isEmpty())
        return {width_, u' '};

    const QString aligned = digits.rightJustified(digitPositions(pattern_));
    QString text = pattern_;
    qsizetype next = 0;
    bool leading = true;
    for (QChar& position : text) {
        if (!isDigitPosition(position))
            continue;
        const QChar digit = aligned[next++];
        const bool omitted = digit == u' ' || (digit == u'0' && position == u'<');
        leading = leading && omitted && position != u'#';
        position = leading ? u' ' : digit == u' ' ? u'0' : digit;
    }
    return text + aligned.sliced(next);
}

std::optional<Value> Picture::parse(QStringView typed) const {
    switch (kind_) {
    case Kind::Number: return parseNumber(typed.trimmed().toString());
    case Kind::Date: return parseDate(typed.trimmed().toString());
    case Kind::Time: return parseTime(typed.trimmed().toString());
    case Kind::Pattern: return parsePattern(typed);
    case Kind::Text: break;
    }
    const QString text = clipped(typed);
    if (isValid() && text.size() > width_)
        return std::nullopt;
    return text;
}

/// "1.000" is a thousand, except where the picture itself would show the number one so.
bool Picture::readsAsThousands(const QString& typed) const {
    static const auto thousands = grammar(R"([1-9]\d{0,2}(\.\d{3})+)");
    const bool couldBePlaces = places_ >= 3 && decimalMark_ == u'.' && (grouped_ || typed.count(u'.') == 1);
    return !couldBePlaces && thousands.match(typed).hasMatch();
}

std::optional<Value> Picture::parseNumber(QString typed) const {
    if (typed.isEmpty())
        return places_ > 0 ? Value{Decimal{}} : Value{0};
    const bool negative = typed.startsWith(u'-');
    if (negative && !signed_)
        return std::nullopt;
    typed.remove(0, negative ? 1 : 0);
    if (fill_ == u'*')
        typed.remove(u'*');

    const auto amount = readAmount(readsAsThousands(typed) ? digitsOf(typed) : typed, places_);
    if (!amount)
        return std::nullopt;
    const Decimal number = negative ? -*amount : *amount;
    // The width of an amount allows for its thousands marks; that of a whole number counts digits.
    if (spell(number, grouped_ && places_ > 0).size() > width_)
        return std::nullopt;
    if (places_ > 0)
        return number;
    if (*amount > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number.scaled(0));
}

std::optional<Value> Picture::parsePattern(QStringView typed) const {
    const auto belongs = [&](QChar c) {
        return isDigit(c) || QStringView{u" .-/"}.contains(c) ||
               (pattern_.contains(c) && !isDigitPosition(c));
    };
    const QString digits = digitsOf(typed);
    if (!std::ranges::all_of(typed, belongs) || digits.size() > digitPositions(pattern_))
        return std::nullopt;
    const qsizetype firstRequired = pattern_.indexOf(u'#');
    if (digits.isEmpty() || firstRequired < 0)
        return digits;
    return digits.rightJustified(digitPositions(pattern_.sliced(firstRequired)), u'0');
}

} // namespace varenso
