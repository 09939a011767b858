#include "app/start_up.h"

#include "app/commands.h"
#include "audit/rules/audit_triggers.h"
#include "core/opening.h"
#include "frame/help/help.h"
#include "frame/main_procedure.h"
#include "frame/windows/artwork.h"
#include "frame/windows/open_tables.h"
#include "frame/windows/program_setup.h"
#include "frame/windows/rights_editor.h"
#include "frame/windows/select_path.h"
#include "services/desktop.h"
#include "services/hook_switches.h"
#include "ui/kit/message_window.h"
#include "ui/look/appearance.h"

#include <QDir>
#include <QScopeGuard>

namespace varenso {
namespace {

/// Shows why the audit trail missed a change. A run of many changes would repeat it, so one shows at a time.
class AuditNotice : public QObject {
public:
    explicit AuditNotice(Session& session) : session_{session} {}

    /// May be called on any thread.
    void post(const QString& text) {
        QMetaObject::invokeMethod(this, [this, text] { show(text); }, Qt::QueuedConnection);
    }

private:
    void show(const QString& text) {
        if (std::exchange(*showing_, true))
            return;
        session_.start([showing = showing_, text](Activity& activity) -> Task<> {
            co_await stop(activity, text);
            *showing = false;
        });
    }

    Session& session_;
    std::shared_ptr<bool> showing_ = std::make_shared<bool>(false);
};

Task<> chooseFirstFolder(Activity& activity, DataPathClass& dataPath) {
    const DefaultFolder preset = activity.session().remembered<DefaultFolder>() = DefaultFolder::read();
    if (preset.skipsList && !preset.path.isEmpty())
        return adoptFolder(activity, dataPath, preset.path);
    return SelectPath(activity, dataPath);
}

/// A folder that held the agency's database and is found without it is most likely a share that is not
/// mounted: a clerk would work a morning in an empty agency. A new database goes there only when asked twice.
Task<bool> startsNewDatabase(Activity& activity, const QString& folder) {
    const QString where = QDir::toNativeSeparators(folder);
    const Message missing{.text =
                              QString{"A pasta de dados %1 não tem mais o banco de dados da administradora, "
                                      "que já teve: talvez a pasta compartilhada não esteja montada.|"
                                      "Encerre o programa e verifique a pasta, ou comece nela um banco de "
                                      "dados novo e vazio."}
                                  .arg(where),
                          .title = "Banco de dados não encontrado",
                          .icon = Icon::Exclamation};
    if (co_await MessageWindow(activity, missing, QStringList{"&Encerra", "&Novo banco de dados"}) != 2)
        co_return false;
    co_return co_await confirm(activity,
                               QString{"Começa um banco de dados novo e vazio em %1?|Nenhum dado da "
                                       "administradora estará nele."}
                                   .arg(where),
                               "Banco de dados novo", Button::No);
}

Task<> workOn(Activity& activity, const DataPathClass& dataPath) {
    if (!dataPath.ensureFolder()) {
        co_await MessageWindow(activity, DataPathClass::notFound);
        throw Halted{};
    }
    const QString folder = dataPath.folder();
    if (!hasDatabase(folder) && DataPathClass::heldDatabase(folder) &&
        !co_await startsNewDatabase(activity, folder))
        throw Halted{};
    Session& session = activity.session();
    Database database = co_await openDataTables(activity, folder);
    // Like a window's position, it is not worth a warning.
    co_await failureOf([&] { DataPathClass::rememberDatabase(folder); });
    // `Main` ends every other activity before it returns, so no writer outlives the notice.
    AuditNotice notice{session};
    auditRegisters(database, [&notice](const QString& text) { notice.post(text); });

    session.data = database;
    session.dataFolder = folder;
    session.dataPath = dataPath.GetPath();
    const auto release = qScopeGuard([&] { session.data.reset(); });
    co_await Main(activity, commandTable());
}

/// Windows are dragged as outlines while the first frame runs, where the desktop has such a switch.
auto dragOutlines() {
    const bool switched =
        fullWindowDragging().value_or(false) && setFullWindowDragging(false) == DesktopAnswer::Done;
    return qScopeGuard([switched] {
        if (switched)
            std::ignore = setFullWindowDragging(true);
    });
}

bool isShiftHeld() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

Task<> run(Activity& activity) {
    Session& session = activity.session();
    QApplication::setWindowIcon(logo());
    session.hooks.editRights = RightsEditor;
    attachHelp(session);
    co_await startAppearance(activity);

    DataPathClass dataPath;
    co_await chooseFirstFolder(activity, dataPath);
    if (!dataPath.Accepted())
        co_return;

    const HookSwitches switches = HookSwitches::read();
    // The program's own windows answered until now; the switches start from the platform's plain ones, which
    // a value other than 0 or 1 leaves as they are.
    session.ownMessages = session.ownStops = session.ownHalts = false;
    switches.apply(session.ownMessages, session.ownStops, session.ownHalts);
    {
        const auto outlines = dragOutlines();
        co_await workOn(activity, dataPath);
    }
    while (isShiftHeld()) {
        co_await SelectPath(activity, dataPath);
        if (!dataPath.Accepted())
            break;
        co_await workOn(activity, dataPath);
    }
    switches.write();
}

} // namespace

Task<> StartUp(Activity& activity) {
    co_await attempt(activity, [&] { return run(activity); });
    activity.session().halt();
}

} // namespace varenso
