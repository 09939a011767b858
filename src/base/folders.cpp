/*
 * Finds files by names written for a file system that ignores case and separates with backslashes.
 * The two folders are shared by the whole process, and an empty one means the default.
 */
#include "base/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace varenso {
namespace {

QString chosenProgramFolder;
QString chosenUserFolder;

QString existingSpelling(const QDir& folder, const QString& name) {
    if (folder.exists(name))
        return name;
    // An exact match has already won; otherwise the first entry that differs only in case does.
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    // An unknown step stays as written, so a path can name a file yet to be created.
    return name;
}

} // namespace

QString programFolder() {
    return chosenProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : chosenProgramFolder;
}

QString userFolder() {
    if (!chosenUserFolder.isEmpty())
        return chosenUserFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/varenso";
}

void setFolders(const QString& program, const QString& user) {
    chosenProgramFolder = program;
    chosenUserFolder = user;
}

QString resolvePath(const QString& folder, const QString& name) {
    const QString wanted = QDir::cleanPath(QDir{folder}.absoluteFilePath(QString{name}.replace(u'\\', u'/')));
    if (QFileInfo::exists(wanted))
        return wanted;
    QStringList steps = wanted.split(u'/');
    QString path = steps.takeFirst();
    // The slash matters at the root, where `path` is still empty and would mean the current
    // folder.
    for (const QString& step : steps)
        path += u'/' + existingSpelling(path + u'/', step);
    return path;
}

QString programFile(const QString& name) {
    // The single backslash is dropped, since it would turn into a slash and make the name
    // absolute.
    const bool fromProgramFolder = name.startsWith(u'\\') && !name.startsWith(uR"(\\)");
    return resolvePath(programFolder(), fromProgramFolder ? name.sliced(1) : name);
}

} // namespace varenso
