/*
 * Leads a session from the login to the closing of the frame. `Main` logs an operator in, checks
 * the right to the frame, opens it, waits until it may close, and then writes settings, offers the
 * backup and logs out. Scope guards do the cleaning up, so it also happens when a step ends early
 * or throws. `changeOperator` runs the same check of rights on a frame that is already open.
 */
#include "frame/main_procedure.h"

#include "base/ini_file.h"
#include "base/settings.h"
#include "base/version.h"
#include "core/lookups.h"
#include "frame/display_mode.h"
#include "frame/frame_look.h"
#include "frame/menu.h"
#include "frame/windows/avisa_backup.h"
#include "frame/windows/program_setup.h"
#include "frame/windows/splash_login.h"
#include "services/desktop.h"
#include "ui/kit/message_window.h"
#include "ui/memory/placement.h"
#include "ui/memory/window_memory.h"

#include <QMdiArea>
#include <QScopeGuard>

namespace varenso {
namespace {

constexpr int loginRounds = 3;

// Only a denied login is tried again, up to three rounds in all. Any other outcome ends the loop
// at once, and only `Accepted` gives true.
Task<bool> logIn(Activity& activity) {
    LoginRound outcome = LoginRound::Denied;
    for (int round = 0; round < loginRounds && outcome == LoginRound::Denied; ++round)
        outcome = co_await SplashLogin(activity);
    co_return outcome == LoginRound::Accepted;
}

/// Tells an operator who may not use the frame.
Task<bool> admit(Activity& activity) {
    const bool allowed = rightsOf(activity.store(), activity.session().user.number, mainArea) & accessRight;
    if (!allowed)
        co_await AccessRestricted(activity);
    co_return allowed;
}

void openFrame(Frame& frame) {
    restoreFrameLook(frame);
    RestoreWindowPosition(frame, "Main");
    keepVisible(frame);
    frame.show();
    frame.activateWindow();
    frame.start("MenuPrincipal");
}

/// Waits until the user asks to leave and every other window has agreed to close.
Task<> serveFrame(Activity& activity, Frame& frame) {
    bool requested = false;
    frame.onCloseRequest = [&] {
        requested = true;
        activity.wake();
    };
    // The handler refers to locals of this coroutine, so it is taken off the frame however the
    // wait ends.
    const auto detach = qScopeGuard([&] { frame.onCloseRequest = {}; });
    // When a window refuses, `closed` stays false, `requested` is reset, and the frame waits for
    // the next request.
    for (bool closed = false; !closed; requested = false) {
        co_await activity.until([&] { return requested; });
        closed = co_await activity.session().closeOthers(activity);
    }
}

Task<> startOutsideProgram(Activity& activity, QString key) {
    const QString command = setting("Programs", key);
    if (command.trimmed().isEmpty())
        co_await tell(
            activity,
            QString{"Nenhum programa está indicado na chave %1 da seção [Programs] em Settings.ini."}.arg(
                key),
            "Aviso", Icon::Exclamation);
    else if (!startProgram(command))
        co_await tell(activity,
                      QString{"Não foi possível iniciar o programa \"%1\".|Verifique a chave %2 da seção "
                              "[Programs] em Settings.ini."}
                          .arg(command, key),
                      "Aviso", Icon::Stop);
}

void writeBackupSettings(const QString& dataFolder) {
    IniFile{"\\FENDRIMO.INI"}.apply(IniChanges{}
                                        .set("Arquivo Zip", "ZipName", "VARENSO.ZIP")
                                        .set("Sistema", "NomeSistema", "VARENSO")
                                        .set("Diretório Cópia", "DiretórioPath", dataFolder));
}

/// A step that fails is shown, and never keeps the frame open.
Task<> closeFrame(Activity& activity, Frame& frame) {
    Session& session = activity.session();
    // The writes share one attempt: if the first throws, the other two are skipped, and the
    // closing goes on.
    co_await attempt(activity, [&] {
        writeBackupSettings(session.dataFolder);
        session.remembered<DefaultFolder>().write();
        IniFile{"\\SETUP_"}.set("Sistema", "Versao", version::text());
    });
    const bool backupWanted = co_await Avisa_backup(activity);
    SaveWindowPosition(frame, "Main");
    frame.hide();
    session.area = nullptr;
    // Logging out writes to the folder, which must be at rest while it is copied.
    logOut(session);
    if (backupWanted)
        co_await startOutsideProgram(activity, "Backup");
}

} // namespace

Task<> Main(Activity& activity, CommandTable commands) {
    Session& session = activity.session();
    // Runs on each way out, a failed login included. After `closeFrame` it calls `logOut` a second
    // time.
    const auto leave = qScopeGuard([&] {
        logOut(session);
        restoreDisplayMode(session);
    });
    // The rights are read for the session's user, so `admit` has to follow `logIn`.
    if (!co_await logIn(activity) || !co_await admit(activity))
        co_return;
    session.enterAsTab = agency(activity.store()).entertab != 0;

    // Its place between the two guards matters: on the way out the other activities end first,
    // then the frame goes, and `leave` runs last.
    Frame frame{session, std::move(commands)};
    // However this ends, no window may outlive the frame that holds it.
    const auto vacate = qScopeGuard([&] { session.endOthers(activity); });
    openFrame(frame);
    co_await serveFrame(activity, frame);
    co_await closeFrame(activity, frame);
}

Task<> changeOperator(Activity& activity, Frame& frame) {
    if (!co_await ChangeLogin(activity))
        co_return;
    // Comes before the check, so that the menu does not keep the former operator's rights while a
    // refusal is on the screen.
    frame.applyRights();
    if (!co_await admit(activity))
        frame.close();
}

Procedure outsideProgram(QString key) {
    return [key](Activity& activity) { return startOutsideProgram(activity, key); };
}

} // namespace varenso
