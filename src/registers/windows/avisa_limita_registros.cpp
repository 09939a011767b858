/*
 * Shows a fixed message in a small window whose only button, also the default, finishes it; the
 * caller's coroutine resumes once the window has run.
 */
#include "registers/windows/avisa_limita_registros.h"

#include "ui/kit/window.h"

namespace varenso {

Task<> AvisaLimitaRegistros(Activity& activity) {
    Window window{activity, {.procedure = "AvisaLimitaRegistros", .kind = WindowKind::Message}};
    QLabel& text = window.add(new QLabel{"Você só pode incluir um cadastro"});
    text.setAlignment(Qt::AlignCenter);
    text.setMargin(18);
    window.setDefault(window.command(faces::yes, [&] { window.finish(); }));
    co_await window.run();
}

} // namespace varenso
