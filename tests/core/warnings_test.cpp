/*
 * Pins the wording and structure of the numbered file messages and of the texts built from an
 * Error. One test sweeps the numbers 1 to 38 through ShowFileError, the other passes chosen errors
 * through messageFor and compares exact text. Neither needs a store or a window.
 */
#include "core/warnings.h"
#include "support/printers.h"

#include <QRegularExpression>

using testing::ElementsAre;

namespace varenso {

TEST(Warnings, AllAreWholeAndOnlyTheFatalOnesHalt) {
    std::vector<int> halting;
    for (int number = 1; number <= 38; ++number) {
        const Message message = ShowFileError(number, "A", "B");
        EXPECT_FALSE(message.text.isEmpty() || message.text.contains(QRegularExpression{"[{}]"})) << number;
        EXPECT_THAT(message.buttons, testing::Contains(message.defaultButton)) << number;
        if (!message.haltText.isEmpty())
            halting.push_back(number);
    }
    // Compared in order, so giving another number a halt text, or taking one away, must be matched
    // here.
    EXPECT_THAT(halting, ElementsAre(1, 2, 3, 4, 5, 22));
    EXPECT_EQ(ShowFileError(0).text + ShowFileError(39).text, "");
}

TEST(Warnings, FillInNamesAndTheError) {
    const Error locked{Fault::Locked, "Travado  "};
    // The trailing blanks of "Travado  " and "Delete " are gone from the result, and a file name
    // that looks like a placeholder comes out untouched.
    EXPECT_EQ(
        messageFor(locked.as(34, "Delete ", "{name}")).text,
        "Erro: (Travado (32)) tentando compor delete transação em {name}.  Delete transação cancelada.");
    EXPECT_TRUE(messageFor(locked.as(15, "BANCOS")).text.endsWith("Causa provável: BANCOS."));
    EXPECT_EQ(messageFor(Error{Fault::ChangedElsewhere, ""}.as(15, "BANCOS")).text,
              "Este registro foi alterado por outra estação.");
    // The second argument picks the title: its trailing blank is ignored but its case counts, so
    // "Down " and "down" give different ones.
    EXPECT_EQ(ShowFileError(29, "Down ").title, "Erro de Fim de Arquivo");
    EXPECT_EQ(ShowFileError(29, "down").title, "Erro de Iníco de Arquivo");
    EXPECT_EQ(ShowFileError(31, "Put").title, "Erro no Processo de 'PUT'");

    const Message refusal = messageFor(Error::refusal("Mês fechado"));
    EXPECT_EQ(refusal.text + "/" + refusal.title, "Mês fechado/Atenção");
    EXPECT_EQ(refusal.icon, Icon::Exclamation);
}

} // namespace varenso
