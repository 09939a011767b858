#include "services/desktop.h"

#include "base/folders.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace varenso {
namespace {

QString withoutExe(const QString& name) {
    return name.endsWith(".exe", Qt::CaseInsensitive) ? name.chopped(4) : name;
}

std::optional<QString> findInProgramFolder(const QString& name) {
    for (const QString& spelling : {name, withoutExe(name), QString{name + ".EXE"}}) {
        const QFileInfo file{programFile(spelling)};
        if (file.isFile() && file.isExecutable())
            return file.filePath();
    }
    return std::nullopt;
}

std::optional<QString> findOnPath(const QString& name) {
    for (const QString& spelling : {name, withoutExe(name), withoutExe(name).toLower()})
        if (QString path = QStandardPaths::findExecutable(spelling); !path.isEmpty())
            return path;
    return std::nullopt;
}

// Any text that begins with a scheme is an address, whatever follows it: "https:../Settings.ini" must not
// reach the files. One letter before the colon is a drive, as in C:\Contratos.
bool isAddress(const QString& text) {
    static const QRegularExpression scheme{"^[a-z][a-z0-9+.-]+:", QRegularExpression::CaseInsensitiveOption};
    return text.contains(scheme);
}

} // namespace

QString computerName() {
    return QSysInfo::machineHostName().section(u'.', 0, 0);
}

std::optional<QString> findProgram(const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    if (auto path = findInProgramFolder(name))
        return path;
    const bool namesFolder = name.contains(u'/') || name.contains(u'\\');
    return namesFolder ? std::nullopt : findOnPath(name);
}

namespace {

struct ProgramCall {
    QString program;
    QStringList arguments;
};

std::optional<ProgramCall> callOf(const QString& command) {
    // A setting often holds just a path, blanks and all, without quotes.
    if (const auto whole = findProgram(command.trimmed()))
        return ProgramCall{*whole, {}};
    const QStringList words = QProcess::splitCommand(command);
    if (const auto program = findProgram(words.value(0)))
        return ProgramCall{*program, words.mid(1)};
    return std::nullopt;
}

} // namespace

bool startProgram(const QString& command) {
    const auto call = callOf(command);
    return call && QProcess::startDetached(call->program, call->arguments, programFolder());
}

bool canStartProgram(const QString& command) {
    return callOf(command).has_value();
}

bool ShellOpenFile(const QString& fileOrAddress) {
    const QString text = fileOrAddress.trimmed();
    if (text.isEmpty())
        return false;
    if (isAddress(text)) {
        const auto address = forTheDesktop(QUrl{text});
        return address && QDesktopServices::openUrl(*address);
    }
    const QString path = programFile(text);
    return QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

namespace {

bool isSubjectOrBody(const QString& parameter) {
    return parameter.compare("subject", Qt::CaseInsensitive) == 0 ||
           parameter.compare("body", Qt::CaseInsensitive) == 0;
}

/// The address at the start of a mail link's path, up to the first character that no plain address holds:
/// "a@x" of "a@x?attach=...", "a@x;attach=..." and "a@x&attach=...", which mail programs would read as
/// parameters once the path is decoded.
QString plainAddressOf(const QUrl& mail) {
    static const QRegularExpression plain{R"(^[\p{L}\p{N}._+-]+@[\p{L}\p{N}-]+(\.[\p{L}\p{N}-]+)*)"};
    return plain.match(mail.path(QUrl::FullyDecoded)).captured();
}

/// The mail written anew from its plain address and its subject and body alone.
std::optional<QUrl> plainMail(const QUrl& address) {
    // A fragment would carry a second query past the check to a mail program that splits at the first "?".
    if (address.hasFragment())
        return std::nullopt;
    const QString to = plainAddressOf(address);
    const QUrlQuery given{address};
    const auto parameters = given.queryItems(QUrl::FullyDecoded);
    if (to.isEmpty() || !std::ranges::all_of(parameters, [](const auto& parameter) {
            return isSubjectOrBody(parameter.first);
        }))
        return std::nullopt;
    QUrl mail;
    mail.setScheme("mailto");
    mail.setPath(to);
    QUrlQuery query;
    // The query takes a "%" with two digits for an encoded character: the texts go in encoded.
    for (const auto& [name, value] : parameters)
        query.addQueryItem(name, QString{value}.replace(u'%', "%25"));
    if (!query.isEmpty())
        mail.setQuery(query);
    return mail;
}

} // namespace

std::optional<QUrl> forTheDesktop(const QUrl& address) {
    if (!address.isValid())
        return std::nullopt;
    const QString scheme = address.scheme().toLower();
    if (scheme == "http" || scheme == "https")
        return address.host().isEmpty() ? std::nullopt : std::optional{address};
    return scheme == "mailto" ? plainMail(address) : std::nullopt;
}

bool isForTheDesktop(const QUrl& address) {
    return forTheDesktop(address).has_value();
}

InstanceGuard::InstanceGuard(const QString& name) {
    // The user's folder may be shared by several workstations, hence the computer's name.
    QDir{}.mkpath(userFolder());
    lock_ = std::make_unique<QLockFile>(QString{"%1/%2.%3.lock"}.arg(userFolder(), name, computerName()));
    lock_->setStaleLockTime(0);
    anotherCopyRuns_ = !lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError;
}

InstanceGuard::~InstanceGuard() = default;

QSize displaySize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() * screen->devicePixelRatio() : QSize{};
}

DesktopAnswer mapDrive(const QString&, const QString&, const QString&) {
    return DesktopAnswer::NotAvailable;
}

DesktopAnswer unmapDrive(const QString&, bool) {
    return DesktopAnswer::NotAvailable;
}

DesktopAnswer setDisplaySize(QSize) {
    return DesktopAnswer::NotAvailable;
}

bool canSetDisplaySize() {
    return false;
}

DesktopAnswer setFullWindowDragging(bool) {
    return DesktopAnswer::NotAvailable;
}

std::optional<bool> fullWindowDragging() {
    return std::nullopt;
}

} // namespace varenso
