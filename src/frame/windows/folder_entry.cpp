/*
 * Couples a path entry, its folder button and a check through two variables of the caller, path
 * and relative, which the handlers hold by reference and which must therefore outlive the panel's
 * controls.
 */
#include "frame/windows/folder_entry.h"

#include "core/data_path.h"
#include "ui/kit/file_dialogs.h"
#include "ui/kit/window.h"

namespace varenso {

Entry& folderEntry(Panel& panel, const QString& prompt, QString& path, const QString& checkText,
                   bool& relative) {
    // Unticking the check leaves the path as it stands.
    const auto shorten = [&path, &relative] {
        if (relative)
            path = DataPathClass::RelativePath(path);
    };
    Entry& entry = panel.entry(prompt, path, "@s255").remembered();
    entry.sideButton([&activity = entry.window().activity(), &path, shorten]() -> Task<> {
        if (const auto chosen = co_await chooseFolder(activity, DataPathClass::selectPathTitle, path))
            path = *chosen;
        shorten();
    });
    panel.check(checkText, relative).onAccept(shorten).named("?LOC:RelativePath");
    return entry;
}

} // namespace varenso
