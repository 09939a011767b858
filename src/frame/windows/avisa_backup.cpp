/*
 * Shows a modal reminder to make a backup and answers whether the user wants one now. The buttons
 * depend on whether the program named in the settings can be started: if so there is a yes and a
 * no, otherwise only an OK below a note. Starting the program is left to the caller.
 */
#include "frame/windows/avisa_backup.h"

#include "base/settings.h"
#include "frame/windows/artwork.h"
#include "frame/windows/gradient_background.h"
#include "frame/windows/ticker.h"
#include "services/desktop.h"
#include "ui/kit/window.h"

#include <QDir>

using namespace std::chrono_literals;

namespace varenso {

Task<bool> Avisa_backup(Activity& activity) {
    // Declared before the window, so it outlives it.
    const GradientBackgroundClass background;
    Window window{activity,
                  {.procedure = "Avisa_backup",
                   .title = "Rotina de Backup/Recuperação",
                   .followsEnterAsTab = false,
                   .modal = true}};
    auto [picture, advice] = window.columns(0, 1);
    picture.add(new Ticker{"NÃO DEIXE SEUS DADOS DESAPARECEM. FAÇA BACKUP !", 100ms});
    picture.add(artwork("afundar.svg", {320, 200}));
    QLabel& text = advice.note(
        "Todo o cuidado é pouco. Nunca deixe de fazer backup. Utilize, de preferência, um pen drive ou HD "
        "externo. O backup será feito com nomes diferentes já que irá utilizar a data para nomear os arquivos "
        "de backup. Ex.: SISTEMA_09_01_2017 SISTEMA_10_01_2017");
    text.setForegroundRole(QPalette::WindowText);
    text.setFixedWidth(widthFor("@s24", text.fontMetrics()));

    // Where no backup program can be started, the clerk is told what to copy instead of being offered it.
    const QString program = setting("Programs", "Backup");
    if (!canStartProgram(program)) {
        // Without an open database the note leaves out which file to copy.
        const std::optional<Database>& data = activity.session().data;
        QLabel& instead = window.note(
            (program.trimmed().isEmpty()
                 ? QString{"Nenhum programa de backup está indicado na chave Backup da seção [Programs] de "
                           "Settings.ini."}
                 : QString{"O programa de backup \"%1\" não foi encontrado."}.arg(program.trimmed())) +
            (data ? "\nCopie o arquivo de dados " + QDir::toNativeSeparators(data->path()) + " para o backup."
                  : QString{}));
        instead.setWordWrap(true);
        instead.setForegroundRole(QPalette::WindowText);
        // There is nothing to choose here, so OK merely closes and the result is false.
        window.setDefault(window.closeCommand({"&OK", "dialog-ok-apply", "Fecha a tela"}));
        co_await window.run();
        co_return false;
    }

    // Stays false unless the yes button is used, however the window is left. The handler holds it
    // by reference, which is valid because the coroutine waits for `run`.
    bool wanted = false;
    window.setDefault(window.command(faces::yes, [&] {
        wanted = true;
        window.finish();
    }));
    window.closeCommand(faces::no);
    co_await window.run();
    co_return wanted;
}

} // namespace varenso
