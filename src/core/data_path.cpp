#include "core/data_path.h"

#include "base/folders.h"
#include "base/ini_file.h"
#include "base/text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>

#include <filesystem>

namespace varenso {
namespace {

QString absolute(const QString& path) {
    return programFile(clipped(path));
}

/// A local folder must never stand in for a drive or a share that is not there: the clerk would work alone.
bool startsAtMissingVolume(const QString& path) {
    static const QRegularExpression volume{R"(^([A-Za-z]:|\\\\[^\\/]+([\\/][^\\/]+)?))"};
    const auto match = volume.match(path);
    return match.hasMatch() && !QFileInfo{absolute(match.captured() + u'/')}.isDir();
}

constexpr auto openedFolders = "OpenedFolders";

/// A key of its own for each folder, whatever signs its path holds; the path itself is the value, for a
/// reader of the file.
QString keyOf(const QString& where) {
    return QCryptographicHash::hash(where.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
}

/// Links lead to the folder that they name, so that each of its paths is one folder.
QString whereIs(const QString& folder) {
    const QString canonical = QFileInfo{absolute(folder)}.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(absolute(folder)) : canonical;
}

IniFile settings() {
    return IniFile{".\\varenso.INI"};
}

} // namespace

const Message DataPathClass::askToCreate{
    "Caminho não encontrado, criar ?", "Atenção", Icon::Information, {Button::Yes, Button::No}, Button::Yes};
const Message DataPathClass::notFound{"Caminho não encontrado, saindo do programa !", "Atenção",
                                      Icon::Information};
const Message DataPathClass::notCreated{"Erro criando caminho !", "Atenção", Icon::Information};
const Message DataPathClass::noDriveMapping{
    "O mapeamento de drives não está disponível nesta área de trabalho: use o caminho da pasta compartilhada.",
    "Atenção", Icon::Information};

QString DataPathClass::GetPath() const {
    const QString path = path_.isEmpty() ? QDir::toNativeSeparators(programFolder()) : clipped(path_);
    if (path.endsWith(u'\\') || path.endsWith(u'/'))
        return path;
    return path + (path.contains(u'\\') ? u'\\' : QDir::separator());
}

QString DataPathClass::folder() const {
    return absolute(path_);
}

QString DataPathClass::fileOf(const QString& tableName) const {
    return GetPath() + tableName;
}

bool DataPathClass::heldDatabase(const QString& folder) {
    const QString where = whereIs(folder);
    return settings().text(openedFolders, keyOf(where)) == where;
}

void DataPathClass::rememberDatabase(const QString& folder) {
    if (!heldDatabase(folder)) {
        const QString where = whereIs(folder);
        settings().set(openedFolders, keyOf(where), where);
    }
}

bool DataPathClass::PathExists(const QString& path) {
    using std::filesystem::file_type;
    std::error_code ignored;
    const file_type type = std::filesystem::status(QDir{absolute(path)}.filesystemPath(), ignored).type();
    return type == file_type::directory || type == file_type::none;
}

bool DataPathClass::CreatePath(const QString& path) {
    return PathExists(path) || (!startsAtMissingVolume(path) && QDir{}.mkpath(absolute(path)));
}

QString DataPathClass::RelativePath(const QString& path) {
    const QString program = absolute({});
    const QString full = absolute(path);
    const bool inside = full == program || full.startsWith(program + u'/');
    if (!inside || QDir::isRelativePath(path))
        return path;
    return QDir::toNativeSeparators(u'.' + full.sliced(program.size()));
}

} // namespace varenso
