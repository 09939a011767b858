#include "store/database.h"

#include "store/connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

#include <openssl/rand.h>

#include <cerrno>

namespace varenso {
namespace {

/// SQLite calls a folder that takes no file one where the file cannot be opened or created: the folder is
/// what to mend. A file of that name, made and taken away again, shows whether it takes one.
void refuseReadOnlyFolder(const QString& draft) {
    QFile file{draft};
    errno = 0;
    if (file.open(QFile::WriteOnly | QFile::NewOnly)) {
        file.close();
        file.remove();
    } else if (errno == EACCES || errno == EPERM || errno == EROFS) {
        throw Error{Fault::AccessDenied, QString{"A pasta %1 é só para leitura"}.arg(
                                             QDir::toNativeSeparators(QFileInfo{draft}.absolutePath()))};
    }
}

/// Builds the file under another name and moves it into place, so that a database is never half made, and two
/// workstations that start at once end up with the same one. Returns the key of the file that it built.
QByteArray createFile(const QString& path, const QString& password) {
    const QString draft = path + u'.' + QUuid::createUuid().toString(QUuid::Id128);
    const auto cleanUp = qScopeGuard([&] { QFile::remove(draft); });

    QByteArray salt{sql::Connection::saltSize, Qt::Uninitialized};
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), sql::Connection::saltSize) != 1)
        throw Error{Fault::System, "Gerador de números aleatórios indisponível"};
    const QByteArray key = sql::Connection::deriveKey(password, salt);
    try {
        sql::Connection connection{draft, true};
        connection.unlock(key);
        connection.execute("PRAGMA user_version = 1");
    } catch (const Error&) {
        refuseReadOnlyFolder(draft);
        throw;
    }
    QFile file{draft};
    // Whoever may write to the folder may write to its database.
    constexpr auto executable = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    file.setPermissions(QFile::permissions(QFileInfo{path}.absolutePath()) & ~executable);
    if (!file.rename(path) && !QFile::exists(path))
        throw Error{Fault::AccessDenied, file.errorString()};
    return key;
}

} // namespace

Database::Database(const QString& path, const QString& password) {
    shared_->path = path;
    shared_->kept.emplace(path);
    try {
        if (password.isEmpty())
            throw Error{Fault::AccessDenied, "Senha do banco de dados não configurada"};
        if (!QFile::exists(path))
            shared_->key = createFile(path, password);

        sql::Connection connection{path};
        if (const QByteArray salt = connection.salt(); !shared_->key.endsWith(salt))
            shared_->key = sql::Connection::deriveKey(password, salt);
        connection.unlock(shared_->key);
        connection.checkLength();
    } catch (const Error& error) {
        throw error.as(QFile::exists(path) ? 30 : 4, path);
    }
}

void Database::observe(const Table& table, Observer observer) {
    shared_->observers.emplace_back(&table, std::move(observer));
}

} // namespace varenso
