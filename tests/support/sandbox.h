#pragma once

#include "base/clock.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <cstdint>

namespace varenso {

/// A throw-away installation for one test: the shipped files in the program folder, empty user and data
/// folders, on 26/12/2026.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    /// A path inside the sandbox: "program/VARENSO.INI", "user", "data".
    QString path(const QString& name) const { return root_.filePath(name); }

private:
    QTemporaryDir root_;
    FixedClock clock_{Date{26, 12, 2026}};
};

/// Changes a setting of the current sandbox.
void setSetting(const QString& section, const QString& key, const QString& value);

/// A file kept with the tests, by its path below `tests/`.
QString testFile(const QString& name);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

/// Names that a reader must never open: a pipe that nobody writes to keeps it waiting for ever, and a link to
/// a device without end keeps it reading until memory runs out.
void makePipe(const QString& path);
void linkToEndlessDevice(const QString& path);

/// While it lives, the permissions of files bind the thread that made it as they bind a clerk, even when the
/// tests run as root.
class PermissionsBind {
public:
    PermissionsBind();
    ~PermissionsBind();
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;

private:
    std::uint32_t effective_ = 0;
};

} // namespace varenso
