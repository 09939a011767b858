/*
 * Runs the window in which the user picks a style file, switches the theme off, or switches it
 * back on. Each button handler stores the choice, updates the theme object of the session and
 * calls ApplyWindow on the open window, so no restart is needed. The two handlers that turn a
 * theme on also await loadStyle and dress the frame.
 */
#include "frame/windows/temas.h"

#include "frame/frame_look.h"
#include "frame/windows/choice_button.h"
#include "ui/kit/file_dialogs.h"
#include "ui/look/appearance.h"

namespace varenso {
namespace {

// Returns a reference into the session's appearance, not a copy, so what one handler changes here
// is what later callers in the same session get.
WindowTheme& themeOf(Window& window) {
    return appearanceOf(window.activity().session()).theme;
}

Task<> selecionaTema(Window& window, Frame& frame) {
    const FileRequest request{"Selecione Arquivo de Estilo", "Arquivos de Estilos|*.Sty", stylesFolder};
    if (const auto file = co_await chooseFileToOpen(window.activity(), request)) {
        storeThemeChoice("Theme", *file);
        // The frame opened plain when the user had never switched the themes on: what the next start
        // shows, the windows show from now on.
        themeOf(window).readChoice();
        // Loading is awaited before ApplyWindow, so the window is not redone while the style is
        // still being loaded.
        co_await loadStyle(window.activity());
        ApplyWindow(window);
    }
    dressFrame(frame);
    storeThemeSwitch(true);
}

void desativaTema(Window& window) {
    storeThemeChoice("Enabled", "0");
    themeOf(window).switchOff();
    ApplyWindow(window);
    storeThemeSwitch(false);
}

Task<> ativaTema(Window& window, Frame& frame) {
    storeThemeChoice("Enabled", "1");
    themeOf(window).Init();
    co_await reportColorDepth(window.activity());
    co_await loadStyle(window.activity());
    ApplyWindow(window);
    dressFrame(frame);
    storeThemeSwitch(true);
}

} // namespace

Task<> Temas(Activity& activity, Frame& frame) {
    Window window{activity, {"Temas", "Seleção de Estilos"}};
    // The handlers hold the window and the frame by reference. That works because this coroutine
    // stays suspended in run(), with its locals alive, while the buttons can be pressed.
    choiceButton(window, {"1-Seleciona um tema"}, "?Tema1", [&] { return selecionaTema(window, frame); });
    choiceButton(window, {"2-Desativa o tema selecionado"}, "?Tema2", [&] { desativaTema(window); });
    choiceButton(window, {"3-Ativa o tema selecionado"}, "?Tema3", [&] { return ativaTema(window, frame); });
    PushButton& ok = window.command(faces::yes, [&] { window.finish(); });
    ok.named("?OkButton");
    window.setDefault(ok);
    window.closeCommand(faces::cancel).named("?Cancel");
    co_await window.run();
}

} // namespace varenso
