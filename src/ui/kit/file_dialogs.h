#pragma once

#include "ui/kit/session.h"

// Each of these blocks only its own chain, and gives an absolute path, or nothing when it is cancelled.

namespace varenso {

struct FileRequest {
    QString title;
    /// Names and masks in turn: "Imagens|*.bmp;*.jpg|Todos|*.*". Masks match either case.
    QString filters = "Todos|*.*";
    /// The folder to start in, or a file to propose. It is read by `programFile`.
    QString path;
};

/// A file that exists.
Task<std::optional<QString>> chooseFileToOpen(Activity& activity, FileRequest request);
/// A name without an extension gets that of the chosen filter. Asks before replacing a file.
Task<std::optional<QString>> chooseFileToSave(Activity& activity, FileRequest request);
Task<std::optional<QString>> chooseFolder(Activity& activity, QString title, QString start = {});

} // namespace varenso
