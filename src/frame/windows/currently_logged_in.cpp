/*
 * Lists the presence records that loggedIn finds in the store, with station, date and time taken
 * from each record. Login and name are joined in from the operator table by the record's user
 * number.
 */
#include "frame/windows/currently_logged_in.h"

#include "services/presence.h"
#include "ui/kit/list.h"

namespace varenso {

Task<> CurrentlyLoggedIn(Activity& activity) {
    Window window{
        activity,
        {.procedure = "CurrentlyLoggedIn", .title = "Usuários Conectados", .kind = WindowKind::Browse}};
    // A record whose operator is not found keeps its place in the list, with an empty login and
    // name.
    const auto who = [&](const PresenceRow& row) {
        return window.store().find(OPE::bynumber, row.user).value_or(OperatorRow{});
    };
    auto& list = window.list<PresenceRow>();
    list.column("Login:", [&](const PresenceRow& row) { return who(row).login; }, "@s12");
    list.column("Nome:", [&](const PresenceRow& row) { return who(row).name; }, "@s25");
    list.column("Estação:", CNX::station, "@s20")
        .column("Desde:", CNX::date)
        .column("Hora:", CNX::time, "@t01");
    list.order({}, [&] { return loggedIn(window.store()); });
    list.setLines(8);
    list.takeNavigation();
    window.setDefault(window.closeCommand(faces::close));
    co_await window.run();
}

} // namespace varenso
