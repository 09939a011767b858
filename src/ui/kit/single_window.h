#pragma once

#include "ui/kit/window.h"

namespace varenso {

/// For a procedure that is open once at most: brings its window to the front. Null when it has none.
inline Window* bringForward(const Session& session, const QString& procedure) {
    for (Window* window : session.windows()) {
        if (window->procedure() == procedure) {
            window->activate();
            return window;
        }
    }
    return nullptr;
}

} // namespace varenso
