/*
 * Shows the help reminder at most once per call, and not at all when the INI file holds a number
 * other than 0 under the key. One flag serves as both the test at the start and the variable
 * behind the check, and it is written back after the window has closed.
 */
#include "frame/windows/lembrete.h"

#include "base/ini_file.h"
#include "ui/kit/window.h"

namespace varenso {
namespace {

constexpr const char* waysToHelp[] = {
    "1) Você pode pressionar a tecla F1 a qualquer momento para obter a ajuda geral sobre o sistema.",
    "2) Também pode clicar com o botão direito do mouse em um campo para obter ajuda específica sobre aquele campo.",
    "3) Finalmente pode clicar no botão Ajuda que aparece no final de cada tela. Será mostrada uma ajuda sobre aquela tela.",
};

} // namespace

Task<> Lembrete(Activity& activity) {
    const QString name = "Lembrete";
    const IniFile ini{".\\varenso.INI"};
    // Past the early return the flag is known to be false, so the check starts unticked.
    bool switchedOff = ini.number(name, name) != 0;
    if (switchedOff)
        co_return;

    Window window{activity, {.procedure = name, .title = "Lembre-se", .closeBox = false}};
    for (const char* way : waysToHelp) {
        window.note(way).setForegroundRole(QPalette::WindowText);
        window.add(new QFrame).setFrameStyle(QFrame::HLine | QFrame::Sunken);
    }
    window.check("Não mostra este lembrete outra vez", switchedOff).named("?GLO:lembrete");
    PushButton& leave =
        window.closeCommand({"Saída", faces::close.iconName, "Clique aqui para fechar esta tela"});
    leave.named("?Saida").widget().setFocusPolicy(Qt::StrongFocus);
    window.setDefault(leave);
    window.startAt(leave);
    co_await window.run();
    window.close();
    // Written on either answer: 1 keeps the reminder away next time, 0 lets it return.
    ini.set(name, name, switchedOff ? 1 : 0);
}

} // namespace varenso
