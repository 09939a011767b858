#include "frame/windows/avisa_backup.h"

#include "frame/windows/artwork.h"
#include "frame/windows/gradient_background.h"
#include "frame/windows/ticker.h"
#include "ui/kit/window.h"

using namespace std::chrono_literals;

namespace varenso {

Task<bool> Avisa_backup(Activity& activity) {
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
