#include "frame/windows/program_setup.h"

#include "base/folders.h"
#include "base/ini_file.h"
#include "frame/windows/folder_entry.h"
#include "ui/kit/window.h"

namespace varenso {
namespace {

constexpr auto iniName = "\\VARENSO.INI";
constexpr auto section = "Preserved";
constexpr auto pathKey = "GLO:DefaultPath";
constexpr auto switchKey = "GLO:SetDefaultPath";

} // namespace

DefaultFolder DefaultFolder::read() {
    const IniFile ini{iniName};
    return {ini.text(section, pathKey, programFolder()), ini.number(section, switchKey) != 0};
}

void DefaultFolder::write() const {
    IniFile{iniName}.apply(
        IniChanges{}.set(section, pathKey, path).set(section, switchKey, skipsList ? 1 : 0));
}

Task<> ProgramSetup(Activity& activity) {
    DefaultFolder& preserved = activity.session().remembered<DefaultFolder>();
    DefaultFolder folder = preserved;
    bool relative = false;
    ParameterWindow window{
        activity,
        {.procedure = "ProgramSetup", .title = "Parâmetros de acesso", .followsEnterAsTab = false},
        faces::ok,
        faces::cancel};
    folderEntry(window, "Caminho padrão:", folder.path, "caminho relativo", relative)
        .named("?GLO:DefaultPath");
    window
        .check("Estabelece o caminho padrão ao iniciar o sistema sem mostrar a tela de seleção",
               folder.skipsList)
        .named("?GLO:SetDefaultPath");
    // "Cancela" closes the window as "OK" does: what was changed in it, typed and not yet left too, is the
    // next start's default all the same.
    co_await window.accepted();
    window.storeEntries();
    preserved = folder;
}

} // namespace varenso
