// A display picture, a text typed into it, and what it shows: "picture\ntyped".

#include "base/picture.h"

#include "fuzz/target.h"

VARENSO_FUZZ_TARGET(picture) {
    using namespace varenso;
    const QString text = QString::fromUtf8(input);
    const qsizetype end = text.indexOf(u'\n');
    const Picture picture{text.left(end)};
    const QStringView typed = end < 0 ? QStringView{} : QStringView{text}.sliced(end + 1);
    if (const std::optional<Value> value = picture.parse(typed))
        picture.format(*value);
    for (const Value& value :
         {Value{0}, Value{-2147483647 - 1}, Value{Decimal::parse(u"-99999999999.99").value()},
          Value{Date{31, 12, 9999}}, Value{text}})
        picture.format(value);
}
