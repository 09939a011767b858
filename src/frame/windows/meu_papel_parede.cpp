/*
 * Edits the name of the user's own wallpaper in a local variable, typed or picked with the side
 * button, and hands it to storeOwnWallpaper. The new picture is not applied here, so the user is
 * told to leave the program and enter again.
 */
#include "frame/windows/meu_papel_parede.h"

#include "frame/frame_look.h"
#include "ui/kit/file_dialogs.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"

namespace varenso {

Task<> MeuPapelParede(Activity& activity) {
    QString file = ownWallpaper();
    bool backToTheme = false;

    Window window{activity, {"MeuPapelParede", "Meu Papel de Parede"}};
    window.note(
        "O papel de parede exibido é o do tema de janelas ativo. Mas você pode colocar no lugar dele uma "
        "foto sua: do filho, da esposa, da namorada, do clube de futebol.");
    window.entry("Imagem:", file, "@s255")
        .remembered()
        .sideButton([&]() -> Task<> {
            const FileRequest request{"Escolha uma Imagem", "Todos|*.PNG;*.JPG;*.GIF;*.PCX;*.BMP;*.TIF",
                                      file};
            // A cancelled dialog gives no value, and the name already entered stays.
            file = (co_await chooseFileToOpen(activity, request)).value_or(file);
        })
        .named("?GLO:MeuPapelParede");
    window.note(
        "Para que isso aconteça basta selecionar a imagem deseja acima e clicar no botão OK. Só isso !");
    window.note("Mas se preferir voltar com o papel de parede anterior é só marca a opção abaixo.");
    window.check("Volta o Papel de Parede Anterior ?", backToTheme).named("?Numero1");

    PushButton& ok = window.command({"OK", faces::ok.iconName}, [&]() -> Task<> {
        // Accepting the entries first brings text still being typed into file. If one is refused,
        // nothing is stored by this button and the window stays open.
        if (!co_await window.acceptAll())
            co_return;
        storeOwnWallpaper(backToTheme ? QString{} : file);
        QApplication::beep();
        // The message is awaited before finish, so this window stays open behind it until it has
        // been answered.
        co_await tell(activity, "Para que a seleção tenha efeito deve sair do sistema e entrar outra vez");
        window.finish();
    });
    ok.named("?OkButton");
    window.setDefault(ok);
    window.startAt(ok);
    window.closeCommand({"Cancela", faces::cancel.iconName}).named("?Cancel");
    // The name is kept however the window is left, and a failure to keep it does not hold the window open.
    window.onCloseRequest([&] { return attempt(activity, [&] { storeOwnWallpaper(file); }); });
    co_await window.run();
}

} // namespace varenso
