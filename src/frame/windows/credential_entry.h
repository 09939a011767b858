#pragma once

#include "services/access.h"
#include "ui/kit/panel.h"

namespace varenso {

/// A required entry for a login or a password.
inline Entry& credentialEntry(Panel& panel, const QString& prompt, QString& text) {
    Entry& entry = panel.entry(prompt, text, QString{"@s%1"}.arg(longestCredential)).width(21);
    entry.required();
    return entry;
}

} // namespace varenso
