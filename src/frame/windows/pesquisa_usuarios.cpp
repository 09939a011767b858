/*
 * Shows the Usuario records in a list and opens Cadastra_usuarios as their form. With an empty
 * table an insertion goes ahead; with one record there it is stopped by a message.
 */
#include "frame/windows/pesquisa_usuarios.h"

#include "core/tables/agency.h"
#include "frame/windows/cadastra_usuarios.h"
#include "ui/kit/browse.h"
#include "ui/kit/message_window.h"

namespace varenso {

Task<> Pesquisa_usuarios(Activity& activity) {
    Browse<Usuario> browse{activity, {"Pesquisa_usuarios", "Pesquisa Administradora", 9}};
    const auto rows = [&activity] { return activity.store().select<Usuario>(); };
    auto& list = browse.mainList();
    list.column("Nome:", USU::usuarioemprresu).order({}, rows);
    list.setRowColour(0x00FFFF);
    list.setLines(6);
    browse.neverSelects();
    browse.form(Cadastra_usuarios);
    browse.beforeInsert([&]() -> Task<> {
        if (rows().count() != 1)
            co_return;
        co_await tell(activity, "Só pode existir um registro de usuário", "Aviso", Icon::Stop);
        // The throw is what calls the insertion off; a plain co_return, as above, lets it go on.
        throw Cancelled{};
    });
    co_await browse.run();
}

} // namespace varenso
