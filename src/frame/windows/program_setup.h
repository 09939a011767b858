#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// The data folder that the program starts on without showing the list. The session remembers it.
struct DefaultFolder {
    QString path;
    bool skipsList = false;

    static DefaultFolder read();
    /// Throws `Error`.
    void write() const;
};

/// Sets the default folder of the next start. The running program keeps its own.
Task<> ProgramSetup(Activity& activity);

} // namespace varenso
