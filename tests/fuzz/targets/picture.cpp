// A display picture, a text typed into it, and what it shows: "picture\ntyped". What it shows of a value that
// it took, typed in again, is taken and shown the same.

#include "base/picture.h"

#include "fuzz/target.h"

#include <QRegularExpression>

VARENSO_FUZZ_TARGET(picture) {
    using namespace varenso;
    const QString text = QString::fromUtf8(input);
    const qsizetype end = text.indexOf(u'\n');
    const Picture picture{text.left(end)};
    const QStringView typed = end < 0 ? QStringView{} : QStringView{text}.sliced(end + 1);
    // Pictures that no one would write are left out. One too narrow for a zero shows every number as "#"; one
    // that fills with zeros and also groups thousands, "0002.000", shows them where the thousands go. A
    // pattern that writes digits of its own cannot tell them from those typed, and one with optional digits
    // alone shows a zero as nothing.
    static const QRegularExpression zerosAndGroups{R"(^\s*@?n-?0[1-9]\d?\.(?!\d))",
                                                   QRegularExpression::CaseInsensitiveOption};
    const bool showsNumbers =
        !picture.format(0).contains(u'#') && !zerosAndGroups.match(picture.text()).hasMatch();
    const QString pattern = picture.kind() == Picture::Kind::Pattern ? picture.text() : QString{"#"};
    const bool digitsTell =
        pattern.contains(u'#') && std::ranges::none_of(pattern, [](QChar c) { return c.isDigit(); });
    if (const std::optional<Value> value = picture.parse(typed); value && showsNumbers && digitsTell) {
        const QString shown = picture.format(*value);
        const std::optional<Value> again = picture.parse(shown);
        fuzz::expect(again && picture.format(*again) == shown,
                     QString{"%1 shows '%2' as '%3', which it does not take back"}.arg(
                         picture.text(), typed.toString(), shown));
    }
    for (const Value& value :
         {Value{0}, Value{-2147483647 - 1}, Value{Decimal::parse(u"-99999999999.99").value()},
          Value{Date{31, 12, 9999}}, Value{text}})
        picture.format(value);
}
