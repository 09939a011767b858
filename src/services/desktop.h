#pragma once

#include <QSize>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QLockFile;

/// What the program asks of the computer it runs on.
namespace varenso {

/// This workstation's name, without its domain. Empty when it cannot be read.
QString computerName();

/// The executable that `name` stands for, or nothing. It is looked for in the program folder, without regard
/// to case and with or without ".EXE"; a name without a folder is then looked for on the PATH.
std::optional<QString> findProgram(const QString& name);

/// Starts "program argument ..." in the program folder and does not wait for it. Double quotes keep words
/// together; no other character is special, since there is no shell. False when nothing was started.
[[nodiscard]] bool startProgram(const QString& command);
/// Whether `startProgram` finds the program of `command`.
bool canStartProgram(const QString& command);

/// Hands a web address, or a file (relative to the program folder), to the desktop's default program. False
/// when the text is blank, the file is missing, the address is not one for the desktop or the desktop
/// refuses.
bool ShellOpenFile(const QString& fileOrAddress);

/// What the desktop is handed for an address, if anything: a web page (http, https) as it stands, or a mail
/// to write, written anew with its plain address and at most a subject and a body. The desktop also opens
/// shares, remote shells and mails with files attached, which no page or setting may hand it; and a mail
/// program reads parameters in an address that it decodes ("a@x%3Fattach=..."), so none goes with it.
std::optional<QUrl> forTheDesktop(const QUrl& address);
/// Whether `forTheDesktop` hands the desktop anything.
bool isForTheDesktop(const QUrl& address);

/// Keeps a user from running two copies of a program on one workstation. A copy that crashed does not count.
class InstanceGuard {
public:
    explicit InstanceGuard(const QString& name = "VARENSO");
    ~InstanceGuard();

    bool anotherCopyRuns() const { return anotherCopyRuns_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool anotherCopyRuns_ = false;
};

/// The primary screen's size in real pixels.
QSize displaySize();

/// Drive letters, display modes and the dragging style exist on Windows only.
enum class DesktopAnswer { Done, NotAvailable };

[[nodiscard]] DesktopAnswer mapDrive(const QString& drive, const QString& remoteName,
                                     const QString& password = {});
[[nodiscard]] DesktopAnswer unmapDrive(const QString& name, bool force);
[[nodiscard]] DesktopAnswer setDisplaySize(QSize size);
/// Whether `setDisplaySize` can be tried at all on this desktop.
bool canSetDisplaySize();
[[nodiscard]] DesktopAnswer setFullWindowDragging(bool on);
/// Nothing when the desktop has no such switch.
std::optional<bool> fullWindowDragging();

} // namespace varenso
