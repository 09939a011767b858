/*
 * Lets the user pick the folder of the database and reports it through DataPathClass. SelectPath
 * opens the program's own tables, shows the list of folders kept there and passes the choice to
 * adoptFolder, which accepts it once it exists. The form behind the list edits a folder's path and
 * remarks, and can map the path to a drive letter.
 */
#include "frame/windows/select_path.h"

#include "base/folders.h"
#include "base/ini_file.h"
#include "base/text.h"
#include "core/tables/support.h"
#include "frame/windows/folder_entry.h"
#include "frame/windows/open_tables.h"
#include "services/desktop.h"
#include "ui/kit/browse.h"
#include "ui/kit/message_window.h"

#include <QDir>
#include <QScopeGuard>
#include <QTableView>

namespace varenso {
namespace {

constexpr int preferenceNumber = 18;
constexpr int saveChangesQuestion = 33;

// The drop list edits drive, while shown is the text of the "Mapeando:" line. The object lives in
// UpdatePaths because the button handlers refer to it until the form closes.
struct Mapping {
    QString drive = "X:";
    QString shown;
};

void addDriveMapping(Form<DataFolderRow>& form, Mapping& mapping) {
    // A reference and not a copy, so the buttons use the path as it stands when they are pressed.
    const QString& path = form.row().path;
    Panel& line = form.group({});
    line.button({"Mapear em", "network-connect"}, [&]() -> Task<> {
        if (mapDrive(mapping.drive, path) == DesktopAnswer::Done)
            mapping.shown = mapping.drive + " = " + path;
        else
            co_await MessageWindow(form.activity(), DataPathClass::noDriveMapping);
    });
    line.sameLine().dropList("Drive:", mapping.drive, {"X:", "Y:", "Z:"}).named("?LOC:Path");
    line.sameLine().button({"Desmapear", "network-disconnect"}, [&]() -> Task<> {
        // Unmapping goes by the path, not the letter, so picking another drive in the list after
        // mapping makes no difference.
        if (unmapDrive(path, true) == DesktopAnswer::Done)
            mapping.shown.clear();
        else
            co_await MessageWindow(form.activity(), DataPathClass::noDriveMapping);
    });
}

Task<> offerToSave(Form<DataFolderRow>& form) {
    // Storing comes first, so the comparison sees the entries' latest contents. If storing fails,
    // the question is asked even when the rows are equal.
    if (form.storeEntries() && PAT::table.isEqual(form.row(), form.before()))
        co_return;
    const Button answer = co_await warn(form.activity(), saveChangesQuestion);
    if (answer == Button::Yes)
        co_await form.saveAndLeave({});
    // "No" is the one answer that lets the close request through unsaved. If saveAndLeave returns
    // after "Yes", this throws as well, so the request itself does not close the form.
    if (answer != Button::No)
        throw Cancelled{};
}

/// Opens below the list, which stays in sight.
Task<FormResult> UpdatePaths(Activity& activity, FormCall call, QWidget* list) {
    bool relative = false;
    Mapping mapping;
    Form<DataFolderRow> form{
        activity,
        {.procedure = "UpdatePaths", .number = preferenceNumber, .followsEnterAsTab = false, .anchor = list},
        call};
    form.note(form.isInserting() ? "Registro será Incluído" : "Registro será Alterado");
    folderEntry(form, "Caminho:", form.row().path, "Caminho relativo", relative).required();
    form.display("Mapeando:", [&] { return mapping.shown; }, "@s255");
    form.entry("Observações:", form.row().comments).remembered();
    addDriveMapping(form, mapping);
    form.onRowShown([&] { form.setTitle("Cadastrar caminhos"); });
    form.onCloseRequest([&] { return offerToSave(form); });
    co_return co_await form.run();
}

Task<std::optional<DataFolderRow>> browseFolders(Activity& activity) {
    const IniFile ini{".\\varenso.INI"};
    Browse<DataFolderRow> browse{activity,
                                 {.procedure = "SelectPath",
                                  .title = "Selecionar o caminho da base de dados",
                                  .number = preferenceNumber,
                                  .followsEnterAsTab = false},
                                 DataFolderRow{.path = ini.text("SelectPath", "PreviousPath")}};
    // The folders are chosen before anyone logs in.
    browse.registerRight = 0;
    auto& list = browse.mainList();
    list.column("Caminho", PAT::path).column("Observações", PAT::comments);
    list.order({}, PAT::keysort, Finder::step(PAT::path));
    list.setLines(7);
    // Capturing the list by reference holds because browse lives in this coroutine until run has
    // returned.
    browse.form([&list](Activity& caller, FormCall call) {
        return UpdatePaths(caller, std::move(call), &list.view());
    });
    browse.selectFace.text = "&Seleciona";
    browse.insertFace.text = "&Inclui";
    browse.changeFace.text = "&Altera";
    browse.removeFace.text = "&Exclui";
    browse.closeFace.text = "Saí&da";
    browse.enterChanges = true;
    browse.note("Clique no botão \"Seleciona\" para selecionar o caminho da base de dados a ser utilizada")
        .setForegroundRole(QPalette::WindowText);
    browse.note("Para uma explicação detalhada, sobretudo de instalações em rede, consulte as páginas de "
                "suporte do fabricante.");
    browse.note("Irá notar que através da filosofia cliente/servidor que nossos sistemas adotam, você poderá "
                "manusear suas bases de dados com extrema facilidade, podendo ter bases de dados espalhadas "
                "por diversos computadores, e até em pen drives ou HDs externos.\n"
                "Tudo isso sem mexer no sistema !");

    // The current row's path is stored as PreviousPath after this whether or not a folder was
    // chosen, so closing the list also moves the place remembered.
    const auto chosen = co_await browse.run();
    // Like a window's position, it is not worth a warning.
    co_await failureOf([&] { ini.set("SelectPath", "PreviousPath", list.current().path); });
    co_return chosen;
}

} // namespace

Task<> SelectPath(Activity& activity, DataPathClass& dataPath) {
    // Cleared before anything can fail, so an error or a list left without a choice cannot leave
    // an earlier acceptance standing.
    dataPath.ClearAccepted();
    activity.ownData = co_await openProgramTables(activity);
    // Lets go of the program's tables on every way out, exceptions included. They stay open while
    // adoptFolder asks its questions.
    const auto release = qScopeGuard([&] { activity.ownData.reset(); });
    if (const auto chosen = co_await browseFolders(activity))
        co_await adoptFolder(activity, dataPath, chosen->path);
}

Task<> adoptFolder(Activity& activity, DataPathClass& dataPath, QString path) {
    // A copy, so the folder name is added to this question and not to the shared message.
    Message askToCreate = DataPathClass::askToCreate;
    askToCreate.text += u'|' + QDir::toNativeSeparators(programFile(clipped(path)));
    // A folder that was created ends the loop by passing this test. A failed creation shows
    // notCreated and asks again, until the user answers something other than "Yes", which returns
    // before SetPath.
    while (!DataPathClass::PathExists(path)) {
        if (co_await MessageWindow(activity, askToCreate) != Button::Yes)
            co_return;
        if (!DataPathClass::CreatePath(path))
            co_await MessageWindow(activity, DataPathClass::notCreated);
    }
    dataPath.SetPath(path);
    dataPath.Accept();
}

} // namespace varenso
