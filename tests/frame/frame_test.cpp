#include "app/commands.h"
#include "frame/frame.h"
#include "frame/menu.h"
#include "support/window_test.h"

#include <QMenuBar>

namespace varenso {

using FrameTest = WindowTest;

TEST_F(FrameTest, EveryRoadToACommandChecksTheMenuRights) {
    ensureFirstOperator(store);
    Supervision supervision{store, operators(store).front().number};
    session.user = supervision.add({.login = "ANA", .name = "Ana"});
    QStringList started;
    CommandTable commands;
    for (const char* name : {"Gera_cobranca", "PesquisaLocadores", "ExclusaoLancamentos", "Troca_senha"})
        commands.emplace_back(name, [&started, name](Activity&) -> Task<> {
            started << name;
            co_return;
        });
    Frame frame{session, commands};
    frame.show();
    EXPECT_FALSE(frame.action("PesquisaImoveis")->isEnabled()) << "it is not in this table";

    // Taken away while the frame is open. The landlords can still be reached through the reports.
    supervision.setRights(session.user.number, mainArea, MayOpen | unsigned{Relatorios});
    for (const char* refused : {"Gera_cobranca", "ExclusaoLancamentos"}) {
        frame.start(refused);
        clerk.settle().answer("permissão");
    }
    frame.start("PesquisaLocadores");
    frame.start("Troca_senha");
    EXPECT_THAT(started, testing::ElementsAre("PesquisaLocadores", "Troca_senha"));
    EXPECT_FALSE(frame.menuBar()->actions().at(0)->isEnabled());
    EXPECT_TRUE(frame.menuBar()->actions().at(2)->isEnabled());
}

TEST_F(FrameTest, EveryBoundCommandHasItsPlaceInTheFrame) {
    const Frame frame{session, commandTable()};
    for (const Command& command : commandTable())
        EXPECT_TRUE(frame.action(command.name)) << command.name.toStdString();
}

} // namespace varenso
