#include "base/own_files.h"

#include "base/error.h"
#include "base/folders.h"
#include "base/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <link.h>

#include <array>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

namespace varenso {
namespace {

enum class Kind { Database, Settings, Model, Program };

struct OwnFile {
    QString path;
    Kind kind;
};

constexpr std::array settingFiles{"varenso.INI", "varenso.qbe", "preferences.ini"};
/// The program folder ships them, and the clerk's calibration lies in the user's folder.
constexpr std::array positionFiles{"POSICAO.INI", "POSICAO_CON.INI", "ORIGINAL.INI", "CHEQUES.INI",
                                   "POSCHEQUES.INI"};
constexpr std::array letterModels{"CartaDeCobranca.rtf", "AvisoDeDebito.rtf"};
constexpr auto contractFolder = "Contratos";
constexpr std::array contractSuffixes{"doc", "docx", "odt"};
/// What the word processor runs for us.
constexpr auto bridgeScript = "writer_bridge.py";

std::mutex openDatabasesLock;
std::vector<QString> openDatabases;

void addDatabase(std::vector<OwnFile>& files, const QString& path) {
    files.push_back({path, Kind::Database});
    files.push_back({path + "-journal", Kind::Database});
}

std::vector<OwnFile> namedOwnFiles() {
    std::vector<OwnFile> files;
    addDatabase(files, programFile("PROGRAMA.DB"));
    {
        const std::lock_guard lock{openDatabasesLock};
        for (const QString& path : openDatabases)
            addDatabase(files, path);
    }
    files.push_back({settingsFile(), Kind::Settings});
    for (const char* name : settingFiles)
        files.push_back({programFile(name), Kind::Settings});
    for (const char* name : positionFiles) {
        files.push_back({programFile(name), Kind::Settings});
        files.push_back({resolvePath(userFolder(), name), Kind::Settings});
    }
    for (const char* name : letterModels)
        files.push_back({programFile(name), Kind::Model});
    files.push_back({QCoreApplication::applicationFilePath(), Kind::Program});
    files.push_back({programFile(bridgeScript), Kind::Program});
    return files;
}

/// Every shared library that the program has loaded, its own and those it stands on.
QStringList loadedLibraries() {
    QStringList paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            if (info->dlpi_name && info->dlpi_name[0] == '/')
                static_cast<QStringList*>(found)->append(QFile::decodeName(info->dlpi_name));
            return 0;
        },
        &paths);
    return paths;
}

/// Where a write to `path` lands: its links followed, even to a file that is not there yet, and then those
/// of its folder.
QString placeOf(QString path) {
    constexpr int mostLinks = 40;
    for (int hop = 0; hop < mostLinks && QFileInfo{path}.isSymLink(); ++hop)
        path = QFileInfo{path}.symLinkTarget();
    const QFileInfo file{path};
    const QString folder = QFileInfo{file.absolutePath()}.canonicalFilePath();
    return QDir{folder.isEmpty() ? file.absolutePath() : folder}.filePath(file.fileName());
}

/// Two places of `placeOf`: one folder, and names that differ at most in case.
bool samePlace(const QString& a, const QString& b) {
    const QFileInfo one{a};
    const QFileInfo other{b};
    return one.path() == other.path() && one.fileName().compare(other.fileName(), Qt::CaseInsensitive) == 0;
}

/// The same file by its device and number, whatever its names.
bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    return std::filesystem::equivalent(QFileInfo{a}.filesystemFilePath(), QFileInfo{b}.filesystemFilePath(),
                                       error);
}

bool isContractModel(const QString& place) {
    const QFileInfo file{place};
    return file.path() == placeOf(programFile(contractFolder)) &&
           std::ranges::any_of(contractSuffixes, [&](const char* suffix) {
               return file.suffix().compare(QLatin1StringView{suffix}, Qt::CaseInsensitive) == 0;
           });
}

std::optional<Kind> kindOf(const QString& path) {
    const QString place = placeOf(resolvePath(QDir::rootPath(), QFileInfo{path}.absoluteFilePath()));
    const bool exists = QFileInfo::exists(place);
    for (const auto& [own, kind] : namedOwnFiles())
        if (samePlace(placeOf(own), place) || (exists && sameFile(own, place)))
            return kind;
    if (isContractModel(place))
        return Kind::Model;
    if (exists &&
        std::ranges::any_of(loadedLibraries(), [&](const QString& own) { return sameFile(own, place); }))
        return Kind::Program;
    return std::nullopt;
}

bool covers(OwnFiles mayReplace, Kind kind) {
    return (mayReplace == OwnFiles::Settings && kind == Kind::Settings) ||
           (mayReplace == OwnFiles::Models && kind == Kind::Model);
}

QString whatItIs(Kind kind) {
    switch (kind) {
    case Kind::Database: return "É um arquivo do banco de dados do sistema";
    case Kind::Settings: return "É um arquivo de configuração do sistema";
    case Kind::Model: return "É um modelo de carta ou de contrato do sistema";
    case Kind::Program: return "É parte do próprio programa";
    }
    Q_UNREACHABLE();
}

} // namespace

void refuseProgramFile(const QString& path, OwnFiles mayReplace) {
    if (const auto kind = kindOf(path); kind && !covers(mayReplace, *kind))
        throw Error{Fault::AccessDenied, QString{"Não foi possível gravar o arquivo %1 (%2)"}.arg(
                                             QDir::toNativeSeparators(path), whatItIs(*kind))};
}

KeptFromWriters::KeptFromWriters(QString path) : path_{std::move(path)} {
    const std::lock_guard lock{openDatabasesLock};
    openDatabases.push_back(path_);
}

KeptFromWriters::~KeptFromWriters() {
    const std::lock_guard lock{openDatabasesLock};
    openDatabases.erase(std::ranges::find(openDatabases, path_));
}

} // namespace varenso
