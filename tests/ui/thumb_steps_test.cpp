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

TEST(ThumbSteps, TextsAscendAndSpread) {
    const std::tuple<QString, QString, int> cases[] = {
        {"ANA MARIA", "ANA PAULA", 90},
        {"ANA", "ANA MARIA", 90},
        {"ANA MARIA", "BIA", 90},
        {"Rua 7", "Rua 7 de Setembro, 1200", 90},
        {"Ávila", "zuleica", 90},
        {"", "Rua 7", 90},
        {"000010", "004500", 90},
        {"01310100", "99999999", 90},
        {"(sem)", "~", 90},
        {"Jose", "José", 2},
        {"SP", "SP", 1},
    };
    for (const auto& [low, high, leastDistinct] : cases) {
        QStringList texts;
        for (const Value& step : thumbSteps(low, high))
            texts << std::get<QString>(step);
        EXPECT_EQ(texts.front(), low);
        EXPECT_EQ(texts.at(99), high);
        EXPECT_TRUE(std::ranges::is_sorted(texts, [](auto& a, auto& b) { return collate(a, b) < 0; }));
        texts.removeDuplicates();
        EXPECT_GE(texts.size(), leastDistinct) << qPrintable(texts.join(u'|'));
    }
}

} // namespace
} // namespace varenso
