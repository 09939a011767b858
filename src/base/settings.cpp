/*
 * Looks up installation settings in one ini file and can test beforehand that this file is there
 * and readable. No IniFile object is kept here between calls.
 */
#include "base/settings.h"

#include "base/error.h"
#include "base/ini_file.h"
#include "base/text_file.h"

#include <QDir>
#include <QFile>

#include <cerrno>

namespace varenso {

namespace {

constexpr auto settingsName = "./Settings.ini";

} // namespace

QString setting(const QString& section, const QString& key) {
    return IniFile{settingsName}.text(section, key);
}

QString settingsFile() {
    return IniFile{settingsName}.path();
}

void checkSettingsFile() {
    const QString path = settingsFile();
    const QString shown = QDir::toNativeSeparators(path);
    // Existence is tested first because isRegularFile is also false for a missing file, which
    // would then be reported as not an ordinary one.
    if (!QFileInfo::exists(path))
        throw Error{
            Fault::FileNotFound,
            QString{"O arquivo de configuração Settings.ini não foi encontrado. Ele foi procurado em %1."}
                .arg(shown)};
    const auto unreadable = [&](const QString& reason) {
        return Error{
            Fault::AccessDenied,
            QString{"O arquivo de configuração Settings.ini não pode ser lido (%1). Ele está em %2."}.arg(
                reason, shown)};
    };
    // A pipe would keep the reader waiting.
    if (!isRegularFile(path))
        throw unreadable("Não é um arquivo comum");
    QFile file{path};
    // Cleared so that an open that fails without setting errno is explained by Qt's errorString,
    // not by a code left from an earlier call.
    errno = 0;
    if (!file.open(QFile::ReadOnly))
        throw unreadable(errno ? fileErrorText(errno) : file.errorString());
}

} // namespace varenso
