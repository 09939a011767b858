/*
 * Shows one photo in a viewer window; the file name is taken by value so that it lasts while the
 * window is open.
 */
#include "registers/windows/mostra_fotos.h"

#include "ui/kit/window.h"

namespace varenso {

Task<> MostraFotos(Activity& activity, QString arquivo) {
    Window window{activity,
                  {.procedure = "MostraFotos", .title = "Mostra Foto Ampliada", .kind = WindowKind::Viewer}};
    window.image([&] { return arquivo; }, {640, 480}).named("?IMAGE1");
    co_await window.run();
}

} // namespace varenso
