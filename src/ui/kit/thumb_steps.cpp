#include "ui/kit/thumb_steps.h"

#include "base/collation.h"
#include "base/text.h"

#include <algorithm>

namespace varenso {
namespace {

constexpr int lastStep = 99;

/// Reads the four characters after two texts' common prefix as a number, and spells such numbers. Digit 0 is
/// no character, and digit n the nth of the alphabet.
class TextScale {
public:
    TextScale(const QString& low, const QString& high)
        : prefix_{low.first(std::ranges::mismatch(low, high).in1 - low.begin())},
          alphabet_{alphabetFor(low.mid(prefix_.size(), 1) + high.mid(prefix_.size(), 1))} {}

    qint64 numberOf(const QString& text) const {
        qint64 number = 0;
        for (qsizetype at = prefix_.size(); at < prefix_.size() + places; ++at) {
            const auto digit =
                at < text.size() ? std::ranges::upper_bound(alphabet_, text[at]) - alphabet_.begin() : 0;
            number = number * base() + digit;
        }
        return number;
    }

    QString textOf(qint64 number) const {
        QString text;
        for (int place = 0; place < places; ++place, number /= base()) {
            const qint64 digit = number % base();
            text = digit == 0 ? QString{} : alphabet_[digit - 1] + text;
        }
        return prefix_ + text;
    }

private:
    static constexpr int places = 4;

    /// Steps spent on characters that no key begins with would leave a stretch of the bar dead.
    static QString alphabetFor(const QString& firstDifference) {
        return isDigits(firstDifference) ? "0123456789" : "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    }
    qint64 base() const { return alphabet_.size() + 1; }

    QString prefix_;
    QString alphabet_;
};

QString textAt(int step, const QString& low, const QString& high) {
    const TextScale scale{folded(low), folded(high)};
    const qint64 first = scale.numberOf(folded(low));
    const QString text = scale.textOf(first + (scale.numberOf(folded(high)) - first) * step / lastStep);
    return collate(text, high) > 0 ? high : text;
}

} // namespace

std::vector<Value> thumbSteps(const Value& low, const Value& high) {
    std::vector<Value> steps{low};
    for (int step = 1; step < lastStep; ++step) {
        if (const auto* previous = std::get_if<QString>(&steps.back())) {
            const QString text = textAt(step, toText(low), toText(high));
            steps.emplace_back(QString{collate(text, *previous) > 0 ? text : *previous});
        } else {
            const Decimal span = toDecimal(high) - toDecimal(low);
            steps.push_back(convertedLike(toDecimal(low) + span * step / lastStep, low));
        }
    }
    steps.push_back(high);
    return steps;
}

} // namespace varenso
