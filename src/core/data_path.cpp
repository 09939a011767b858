#include "core/data_path.h"

#include "base/folders.h"
#include "base/ini_file.h"
#include "base/text.h"
#include "core/opening.h"
#include "core/tables/support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>

#include <filesystem>
#include <functional>
#include <optional>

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

// The memory lies in the program folder twice, in its database beside the list of data folders and in
// varenso.INI, so that one file damaged, emptied or lost leaves it: a folder counts as opened when either
// says so, and each opening puts it back in both.

bool isIn(const IniFile& ini, const QString& where) {
    return ini.text(openedFolders, keyOf(where)) == where;
}

bool isIn(Store& store, const QString& where) {
    const auto found = store.find(OPF::keypath, keyOf(where));
    return found && found->path == where.toUtf8();
}

/// What varenso.INI remembers, as an older installation remembered it there alone.
QStringList rememberedIn(const IniFile& ini) {
    QStringList folders;
    for (const QString& key : ini.keys(openedFolders))
        if (const QString where = ini.text(openedFolders, key);
            keyOf(where).compare(key, Qt::CaseInsensitive) == 0)
            folders += where;
    return folders;
}

/// The failure of a step, for a caller that goes on after it.
std::optional<Error> failureIn(const std::function<void()>& step) {
    try {
        step();
        return std::nullopt;
    } catch (const Error& error) {
        return error;
    }
}

void remember(Store& store, const QStringList& folders) {
    const auto isNew = [&](const QString& where) { return !isIn(store, where); };
    if (std::ranges::none_of(folders, isNew))
        return;
    Transaction transaction{store};
    // Asked again under the lock: another workstation may be starting too.
    for (const QString& where : folders)
        if (isNew(where))
            store.insert(OpenedFolder{.pathkey = keyOf(where), .path = where.toUtf8()});
    transaction.commit();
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
    const IniFile ini = settings();
    bool held = isIn(ini, where);
    // Where the program folder's database cannot be read, varenso.INI speaks alone: whatever keeps that
    // database shut, such as an unreadable Settings.ini, keeps the data folder's shut too, and its opening
    // shows why.
    failureIn([&] {
        Store store{openProgramDatabase()};
        held = held || isIn(store, where);
        remember(store, rememberedIn(ini));
    });
    return held;
}

void DataPathClass::rememberDatabase(const QString& folder) {
    const QString where = whereIs(folder);
    const IniFile ini = settings();
    // Each place is written even when the other cannot be.
    const auto inSettings = failureIn([&] {
        if (!isIn(ini, where))
            ini.set(openedFolders, keyOf(where), where);
    });
    const auto inDatabase = failureIn([&] {
        Store store{openProgramDatabase()};
        remember(store, rememberedIn(ini) << where);
    });
    if (inSettings)
        throw *inSettings;
    if (inDatabase)
        throw *inDatabase;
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
