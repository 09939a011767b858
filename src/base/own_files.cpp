#include "base/own_files.h"

#include "base/error.h"
#include "base/folders.h"
#include "base/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <link.h>
#include <sys/stat.h>

#include <array>
#include <mutex>
#include <optional>
#include <vector>

namespace varenso {
namespace {

enum class Kind { Database, Settings, Model, Program };

/// A file by its device and number, whatever its names.
struct Identity {
    dev_t device;
    ino_t number;

    bool operator==(const Identity&) const = default;
};

/// Of what the path leads to once its links are followed; none when nothing is there.
std::optional<Identity> identityOf(const QString& path) {
    struct stat status{};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

/// A name in a folder, which may be there or not yet. The folder is known by its identity, which holds
/// through its links and, on a share that ignores case, under any spelling.
struct Place {
    std::optional<Identity> folder;
    QString name;

    explicit Place(const QString& path)
        : folder{identityOf(QFileInfo{path}.absolutePath())}, name{QFileInfo{path}.fileName()} {}

    bool holds(const Place& other) const {
        return folder && folder == other.folder && name.compare(other.name, Qt::CaseInsensitive) == 0;
    }
};

struct OwnFile {
    QString path;
    Kind kind;
};

/// Every data folder's database bears this name, open or not: another agency's on the share is as dear.
constexpr std::array databaseNames{"VARENSO.DB", "VARENSO.DB-journal"};
constexpr std::array settingFiles{"varenso.INI", "varenso.qbe", "preferences.ini"};
/// The program folder ships them, and the clerk's calibration lies in the user's folder.
constexpr std::array positionFiles{"POSICAO.INI", "POSICAO_CON.INI", "ORIGINAL.INI", "CHEQUES.INI",
                                   "POSCHEQUES.INI"};
constexpr std::array letterModels{"CartaDeCobranca.rtf", "AvisoDeDebito.rtf"};
constexpr auto contractFolder = "Contratos";
constexpr std::array contractSuffixes{"doc", "docx", "odt"};
/// What the word processor runs for us.
constexpr auto bridgeScript = "writer_bridge.py";
/// The programs installed beside the one that runs, which it starts, or which start it.
constexpr std::array programs{"varenso", "varenso_picture", "menu_quilmet", "launcher"};

std::mutex openDatabasesLock;
std::vector<QString> openDatabases;

void addDatabase(std::vector<OwnFile>& files, const QString& path) {
    files.push_back({path, Kind::Database});
    files.push_back({path + "-journal", Kind::Database});
}

/// By their names in their folders, without looking for their spelling: names match without regard to case.
std::vector<OwnFile> namedOwnFiles() {
    const QDir program{programFolder()};
    const QDir user{userFolder()};
    std::vector<OwnFile> files;
    addDatabase(files, program.filePath("PROGRAMA.DB"));
    {
        const std::lock_guard lock{openDatabasesLock};
        for (const QString& path : openDatabases)
            addDatabase(files, path);
    }
    files.push_back({settingsFile(), Kind::Settings});
    for (const char* name : settingFiles)
        files.push_back({program.filePath(name), Kind::Settings});
    for (const char* name : positionFiles) {
        files.push_back({program.filePath(name), Kind::Settings});
        files.push_back({user.filePath(name), Kind::Settings});
    }
    for (const char* name : letterModels)
        files.push_back({program.filePath(name), Kind::Model});
    if (QCoreApplication::instance()) {
        files.push_back({QCoreApplication::applicationFilePath(), Kind::Program});
        const QDir installed{QCoreApplication::applicationDirPath()};
        for (const char* name : programs)
            files.push_back({installed.filePath(name), Kind::Program});
    }
    files.push_back({program.filePath(bridgeScript), Kind::Program});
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

/// Where a write to `path` lands: a link is written through, even to a file that is not there yet.
QString landingOf(QString path) {
    constexpr int mostLinks = 40;
    for (int hop = 0; hop < mostLinks && QFileInfo{path}.isSymLink(); ++hop)
        path = QFileInfo{path}.symLinkTarget();
    return QFileInfo{path}.absoluteFilePath();
}

bool isContractModel(const QString& landing) {
    const QFileInfo file{landing};
    const std::optional<Identity> folder = identityOf(file.absolutePath());
    return folder && folder == identityOf(programFile(contractFolder)) &&
           std::ranges::any_of(contractSuffixes, [&](const char* suffix) {
               return file.suffix().compare(QLatin1StringView{suffix}, Qt::CaseInsensitive) == 0;
           });
}

std::optional<Kind> kindOf(const QString& path) {
    const QString landing = landingOf(path);
    const Place place{landing};
    const std::optional<Identity> identity = identityOf(landing);
    for (const auto& [own, kind] : namedOwnFiles())
        if (Place{own}.holds(place) || (identity && identityOf(own) == identity))
            return kind;
    if (std::ranges::any_of(databaseNames, [&](const char* name) {
            return place.name.compare(QLatin1StringView{name}, Qt::CaseInsensitive) == 0;
        }))
        return Kind::Database;
    if (isContractModel(landing))
        return Kind::Model;
    if (identity && std::ranges::any_of(loadedLibraries(),
                                        [&](const QString& own) { return identityOf(own) == identity; }))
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
