#include "ui/kit/thumb_steps.h"

#include "base/collation.h"
#include "base/text.h"

#include <algorithm>

namespace varenso {
namespace {

constexpr int lastStep = 99;

// Keys are compared without case or accents, so capitals stand for every letter.
const QString digits = "0123456789";
const QString punctuation = "`!\"£$%^&*()'-=_+][#;~@:/.,?\\| ";
const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool sortsBefore(QChar a, QChar b) {
    return collate(QStringView{&a, 1}, QStringView{&b, 1}) < 0;
}

/// Letters, and the digits and the punctuation (the blank among it) where the keys hold them, in the order
/// of the keys. Steps spent on characters that no key holds would leave a stretch of the bar dead.
QString characterSetFor(const QString& keys) {
    const auto holds = [&](const QString& kind) {
        return std::ranges::any_of(keys, [&](QChar c) { return kind.contains(c); });
    };
    QString set =
        holds(digits) && std::ranges::all_of(keys, [](QChar c) { return c.isDigit(); }) ? digits : letters;
    if (set == letters && holds(digits))
        set += digits;
    if (holds(punctuation))
        set += punctuation;
    std::ranges::stable_sort(set, sortsBefore);
    return set;
}

qsizetype commonLength(const QString& a, const QString& b) {
    return std::ranges::mismatch(a, b).in1 - a.begin();
}

/// Reads the four characters after two keys' common prefix as a number whose digits are the places of the
/// characters in the set, and spells such numbers. A key that ends sooner goes on with the lowest character,
/// so that every number between two keys spells a text between them.
class TextScale {
public:
    TextScale(const QString& low, QString high) {
        const qsizetype length = std::max(low.size(), high.size());
        set_ = characterSetFor(low.sliced(commonLength(low, high)) + high.sliced(commonLength(low, high)));
        // A shorter high key stands for every key that begins with it.
        if (high.size() < length)
            high = high.leftJustified(length + 1, set_.back());
        prefix_ = low.first(std::min(commonLength(low, high), length));
        first_ = numberOf(low);
        last_ = numberOf(high);
    }

    QString textAt(int step) const { return textOf(first_ + (last_ - first_) * step / lastStep); }

private:
    static constexpr int places = 4;

    qint64 numberOf(const QString& key) const {
        qint64 number = 0;
        for (qsizetype at = prefix_.size(); at < prefix_.size() + places; ++at)
            number = number * base() + (at < key.size() ? digitOf(key[at]) : 0);
        return number;
    }

    /// A character that is not in the set counts as the highest one below it.
    qint64 digitOf(QChar c) const {
        const auto after = std::ranges::upper_bound(set_, c, sortsBefore);
        return std::max<qint64>(after - set_.begin() - 1, 0);
    }

    QString textOf(qint64 number) const {
        QString text{places, u' '};
        for (qsizetype place = places - 1; place >= 0; --place, number /= base())
            text[place] = set_[number % base()];
        return prefix_ + clipped(text);
    }

    qint64 base() const { return set_.size(); }

    QString set_;
    QString prefix_;
    qint64 first_ = 0;
    qint64 last_ = 0;
};

} // namespace

std::vector<Value> thumbSteps(const Value& low, const Value& high) {
    std::vector<Value> steps{low};
    if (std::holds_alternative<QString>(low)) {
        const TextScale scale{folded(toText(low)), folded(toText(high))};
        for (int step = 1; step < lastStep; ++step) {
            const QString text = scale.textAt(step);
            const QString& previous = std::get<QString>(steps.back());
            steps.emplace_back(collate(text, toText(high)) > 0 ? toText(high)
                               : collate(text, previous) > 0   ? text
                                                               : previous);
        }
    } else {
        const Decimal span = toDecimal(high) - toDecimal(low);
        for (int step = 1; step < lastStep; ++step)
            steps.push_back(convertedLike(toDecimal(low) + span * step / lastStep, low));
    }
    steps.push_back(high);
    return steps;
}

} // namespace varenso
