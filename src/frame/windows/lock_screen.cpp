/*
 * Covers the work area with a modal password window and uncovers it when the coroutine ends. The
 * password is checked against the operator of the running session, and a wrong one leaves the
 * window open for another try.
 */
#include "frame/windows/lock_screen.h"

#include "frame/windows/artwork.h"
#include "frame/windows/credential_entry.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"

#include <QMdiArea>
#include <QScopeGuard>

namespace varenso {
namespace {

/// By number, since the login may have been renamed meanwhile.
bool isPasswordOf(Store& store, int operatorNumber, const QString& password) {
    const auto who = findOperator(store, operatorNumber);
    return who && authenticate(store, who->login, password);
}

void showWindows(const Session& session, bool shown) {
    if (session.area)
        session.area->setVisible(shown);
}

} // namespace

Task<> LockScreen(Activity& activity) {
    const Session& session = activity.session();
    QString password;
    Window window{activity,
                  {.procedure = "LockScreen",
                   .title = "Tela Bloqueada",
                   .followsEnterAsTab = false,
                   .modal = true,
                   .closeBox = false}};
    // The guard is set before the windows are hidden, so they come back even if building or
    // running the window throws.
    const auto uncover = qScopeGuard([&] { showWindows(session, true); });
    showWindows(session, false);

    window.add(artwork("Login.svg", {440, 150}));
    window.note("A tela está bloqueada. Digite a sua senha para continuar.");
    window.display("Login:", [&] { return session.user.login; }, "@s18");
    Entry& entry = credentialEntry(window.sameLine(), "Senha:", password).password();
    window.setDefault(window.command({"&Desbloqueia", "object-unlocked"}, [&]() -> Task<> {
        if (!co_await window.acceptAll())
            co_return;
        // The exchange empties the password on every attempt, so a failed one leaves no old text
        // to be sent again.
        if (isPasswordOf(window.store(), session.user.number, std::exchange(password, {}))) {
            window.finish();
        } else {
            co_await tell(activity, "Senha Inválida", "Aviso", Icon::Stop);
            entry.focus();
        }
    }));
    // Throwing Cancelled turns a close request down, which leaves finish, after a correct
    // password, as the way out.
    window.onCloseRequest([] { throw Cancelled{}; });
    co_await window.run();
}

} // namespace varenso
