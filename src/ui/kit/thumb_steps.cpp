#include "ui/kit/thumb_steps.h"

#include "base/collation.h"
#include "base/text.h"

#include <algorithm>

namespace varenso {
namespace {

constexpr int lastStep = 99;
constexpr int longestKey = 255;

/// The punctuation that a key may step over. The blank is not among it: it is the zero digit.
const QString punctuation = "`!\"£$%^&*()'-=_+][#;~@:/.,?\\|";

/// The characters of a code page 1252 key that `characters` names, in the order of their codes.
///
/// Keys sort without case or accents, so only the plain capitals stand for letters: a lower-case or an
/// accented letter sorts with its capital, and a set that held both would make the steps go backwards.
QString characterSet(unsigned characters) {
    QString set;
    for (char16_t code = 1; code <= 0xFF; ++code) {
        const QChar c{code};
        const bool holds = c.isDigit()               ? (characters & TextKey::Digits) != 0
                           : punctuation.contains(c) ? (characters & TextKey::Punctuation) != 0
                                                     : (characters & TextKey::Letters) != 0 && c.isLetter() &&
                                                           c.isUpper() && folded(QStringView{&c, 1}) == c;
        if (holds)
            set += c;
    }
    return set;
}

qsizetype commonLength(const QString& a, const QString& b) {
    return std::ranges::mismatch(a, b).in1 - a.begin();
}

/// Reads the four characters after two keys' common prefix as a number whose digits are the places of the
/// characters in the set, and spells such numbers.
///
/// The zero digit is the blank, which in a key is also what follows its last character: it keeps its place,
/// so that every number between two others spells a text between theirs. Were it no character at all, the
/// digits after it would move up and spell a later text; and were a blank outside the set worth one more
/// than the highest character, it would carry into the digit before it.
class TextScale {
public:
    TextScale(const QString& low, const QString& high, const TextKey& key)
        : set_{characterSet(key.characters)}, length_{std::clamp(key.length, 1, longestKey)} {
        const QString lowKey = low.first(std::min(low.size(), length_));
        QString highKey = clipped(high.first(std::min(high.size(), length_)));
        // A shorter high key stands for every key that begins with it.
        if (highKey.size() < length_ && !set_.isEmpty())
            highKey = highKey.leftJustified(length_ + 1, set_.back());
        prefix_ = lowKey.first(std::min(commonLength(lowKey, highKey), length_));
        // Where the keys part on a digit, as codes and numbers kept as text do, the steps run over the
        // digits too: over letters alone they would all be the low key. Digits sort before letters, so where
        // the keys part on letters they are left out, and take no steps from the names between them.
        const auto partsOnDigit = [this](const QString& text) {
            return text.size() > prefix_.size() && text[prefix_.size()].isDigit();
        };
        if (partsOnDigit(lowKey) || partsOnDigit(highKey))
            set_ = characterSet(key.characters | TextKey::Digits);
        first_ = numberOf(lowKey);
        last_ = numberOf(highKey);
    }

    QString textAt(int step) const { return textOf(first_ + (last_ - first_) * step / lastStep); }

private:
    static constexpr qsizetype places = 4;

    qint64 numberOf(const QString& key) const {
        qint64 number = 0;
        for (qsizetype at = prefix_.size(); at < prefix_.size() + places; ++at)
            number = number * base() + (at < key.size() ? digitOf(key[at]) : 0);
        return number;
    }

    /// A character that is not in the set counts as the highest one below it, or as the blank.
    qint64 digitOf(QChar c) const { return std::ranges::upper_bound(set_, c) - set_.begin(); }

    QString textOf(qint64 number) const {
        QString text{places, u' '};
        for (qsizetype place = places - 1; place >= 0; --place, number /= base())
            if (const qint64 digit = number % base())
                text[place] = set_[digit - 1];
        text.prepend(prefix_);
        text.truncate(length_);
        return clipped(text);
    }

    qint64 base() const { return set_.size() + 1; }

    QString set_;
    qsizetype length_;
    QString prefix_;
    qint64 first_ = 0;
    qint64 last_ = 0;
};

} // namespace

std::vector<Value> thumbSteps(const Value& low, const Value& high, const TextKey& key) {
    std::vector<Value> steps{low};
    if (const auto* lowText = std::get_if<QString>(&low)) {
        const QString& highText = std::get<QString>(high);
        const TextScale scale{folded(*lowText), folded(highText), key};
        for (int step = 1; step < lastStep; ++step) {
            const QString text = scale.textAt(step);
            const QString& previous = std::get<QString>(steps.back());
            steps.emplace_back(collate(text, highText) > 0   ? highText
                               : collate(text, previous) > 0 ? text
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
