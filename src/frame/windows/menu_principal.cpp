/*
 * Offers the manual, the videos and the vertical menu as a column of large buttons, and stays open
 * after each until the user leaves. The choices start their work through the frame, the desktop or
 * the session.
 */
#include "frame/windows/menu_principal.h"

#include "base/settings.h"
#include "frame/windows/acesso_rapido.h"
#include "services/desktop.h"
#include "ui/kit/single_window.h"

namespace varenso {
namespace {

PushButton& choice(Window& window, const ButtonFace& face, const QString& name, Action action) {
    auto& choice = window.add(std::make_unique<PushButton>(window, face, std::move(action)), {}, 1);
    choice.named(name);
    // The pictures grow with the font that the user chose.
    const int side = std::max(22, choice.button().fontMetrics().height() * 3 / 2);
    // A font 14 high gives 21, which is raised to 22, and one 20 high gives 30.
    choice.button().setIconSize({side, side});
    choice.button().setMinimumHeight(3 * choice.button().fontMetrics().height());
    choice.button().setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return choice;
}

} // namespace

Task<> MenuPrincipal(Activity& activity, Frame& frame) {
    const WindowSpec spec{
        .procedure = "MenuPrincipal", .title = "Escolha a Opção", .followsEnterAsTab = false};
    // A second call brings the open window forward instead of building another.
    if (bringForward(activity.session(), spec.procedure))
        co_return;
    const QString videos = setting("Launcher", "Videos");

    Window window{activity, spec};
    choice(window, {"Manual do Sistema", "help-contents"}, "?ManualDoSistema",
           [&] { frame.start("HelpIndex"); });
    // Without a configured video location the button is shown but cannot be used.
    choice(window, {"Vídeos aula", "media-playback-start"}, "?YouTube", [&] {
        ShellOpenFile(videos);
    }).enabledWhen([&] { return !videos.isEmpty(); });
    // The menu runs as an activity of its own and captures the frame alone, so it holds nothing
    // that belongs to this window.
    choice(window, {"Menu Vertical de Acesso", "view-list-tree"}, "?MenuDeAcesso",
           [&] { activity.session().start([&frame](Activity& own) { return Acesso_rapido(own, frame); }); });
    choice(window, {"&Saída", "application-exit", "Cancel Operation"}, "?CancelButton",
           [&] { window.finish(); });
    QLabel& note = window.note(
        "Para acesso a todas as opções do sistema deve ir ao menu suspenso localizado no topo da tela principal");
    note.setAlignment(Qt::AlignCenter);
    // The fixed width makes the long sentence wrap instead of widening the whole window.
    note.setFixedWidth(widthFor("@s36", note.fontMetrics()));
    co_await window.run();
}

} // namespace varenso
