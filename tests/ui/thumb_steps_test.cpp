#include "base/collation.h"
#include "support/printers.h"
#include "ui/kit/thumb_steps.h"

namespace varenso {
namespace {

TEST(ThumbSteps, NumbersAndDatesSpreadEvenly) {
    const auto numbers = thumbSteps(0, 99);
    ASSERT_EQ(numbers.size(), 100);
    for (int step = 0; step < 100; ++step)
        EXPECT_EQ(numbers[step], Value{step});
    EXPECT_THAT(thumbSteps(7, 7), testing::Each(Value{7}));
    EXPECT_EQ(thumbSteps(-0.99_dec, 0_dec)[50], Value{-0.49_dec});
    EXPECT_EQ(thumbSteps(Date{1, 1, 2025}, Date{10, 4, 2025})[31], Value{Date(1, 2, 2025)});
}

TEST(ThumbSteps, TextsAscendAndSpreadWithinTheKey) {
    const struct {
        QString low;
        QString high;
        TextKey key;
        QString middle;
        int leastDistinct;
    } cases[] = {
        // A blank counts below every letter and keeps its place, so that a name's continuations are reached.
        {"ANA", "ANA MARIA", {40}, "ANA FPR", 90},
        {"ANA MARIA", "ANA PAULA", {40}, "ANA NPCU", 90},
        {"ANA MARIA", "BIA", {40}, "AYRT", 90},
        {"Rua 7", "Rua 7 de Setembro, 1200", {40}, "RUA 7 BCB", 90},
        {"", "Rua 7", {40}, "IMDT", 90},
        // Accents and case are folded, as the key sorts them.
        {"Ávila", "zuleica", {33}, "NKKR", 90},
        {"Jose", "José", {40}, "José", 2},
        // A short high key stands for all that begin with it, and the steps past it stop at it.
        {"AB", "ABC", {40}, "ABB OV", 70},
        // Keys that part on a digit step over the digits too.
        {"000010", "004500", {6}, "0023BN", 90},
        {"000010", "004500", {6, TextKey::Digits}, "002287", 90},
        {"01310100", "99999999", {8}, "4PZC", 90},
        {"(sem)", "~", {40, TextKey::Punctuation}, "=~,?", 90},
        // A full-width key steps no further than its width.
        {"AC", "TO", {2}, "JY", 60},
        {"SP", "SP", {2}, "SP", 1},
    };
    for (const auto& [low, high, key, middle, leastDistinct] : cases) {
        SCOPED_TRACE(qPrintable(low + " to " + high));
        QStringList texts;
        for (const Value& step : thumbSteps(low, high, key))
            texts << std::get<QString>(step);
        ASSERT_EQ(texts.size(), 100);
        EXPECT_EQ(texts.front(), low);
        EXPECT_EQ(texts.at(50), middle);
        EXPECT_EQ(texts.back(), high);
        EXPECT_TRUE(std::ranges::is_sorted(texts, [](auto& a, auto& b) { return collate(a, b) < 0; }));
        EXPECT_TRUE(std::ranges::all_of(texts, [&](auto& text) { return text.size() <= key.length; }));
        texts.removeDuplicates();
        EXPECT_GE(texts.size(), leastDistinct) << qPrintable(texts.join(u'|'));
    }
}

} // namespace
} // namespace varenso
