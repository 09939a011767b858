#pragma once

#include <QString>

namespace varenso {

/// A setting of the installation, from "Settings.ini" in the program folder; empty when it is not there.
/// The shipped values stand in install/Settings.ini and nowhere in the code.
QString setting(const QString& section, const QString& key);
/// Where "Settings.ini" is, or would be.
QString settingsFile();
/// Throws `Error` naming "Settings.ini", its path and why, when it is missing or cannot be read: every
/// setting would then read as empty.
void checkSettingsFile();

} // namespace varenso
