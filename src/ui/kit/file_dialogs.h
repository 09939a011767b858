#pragma once

#include "base/own_files.h"
#include "ui/kit/session.h"

// Each of these blocks only its own chain, and gives an absolute path, or nothing when it is cancelled.

namespace varenso {

struct FileRequest {
    QString title;
    /// Names and masks in turn: "Imagens|*.bmp;*.jpg|Todos|*.*". Masks match either case.
    QString filters = "Todos|*.*";
    /// The folder to start in, or a file to propose. It is read by `programFile`.
    QString path;
    /// Which of the program's own files may be chosen to save to: a name that the clerk types never
    /// replaces the others, and is refused before the question whether to replace it.
    OwnFiles mayReplace = OwnFiles::None;
};

/// A file that exists.
Task<std::optional<QString>> chooseFileToOpen(Activity& activity, FileRequest request);
/// A name without an extension gets that of the chosen filter. Asks before replacing a file, and refuses a
/// file of the program's own that the request does not let it replace.
Task<std::optional<QString>> chooseFileToSave(Activity& activity, FileRequest request);
Task<std::optional<QString>> chooseFolder(Activity& activity, QString title, QString start = {});

} // namespace varenso
