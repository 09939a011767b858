#pragma once

#include <QString>

namespace varenso {

/// Where the program's settings and models lie. It is the executable's folder unless start-up says otherwise.
QString programFolder();
/// Where the settings of the logged-in desktop user lie.
QString userFolder();
/// Called once at start-up, and by tests.
void setFolders(const QString& program, const QString& user);

/// The path of `name` below `folder`. The name may hold backslashes and "..", and may be absolute. Each of
/// its steps takes the spelling of an existing entry that differs only in case.
QString resolvePath(const QString& folder, const QString& name);

/// `resolvePath` below the program folder. A name that begins with one backslash, "\DIMOB.TXT", lies there
/// too; an absolute name begins with a slash, a drive or two backslashes.
QString programFile(const QString& name);

} // namespace varenso
