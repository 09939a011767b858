#include "support/sandbox.h"

#include "base/folders.h"
#include "base/ini_file.h"

#include <QCoreApplication>
#include <QDir>

#include <sys/stat.h>

#include <filesystem>

namespace varenso {

Sandbox::Sandbox() {
    for (const char* folder : {"program", "user", "data"})
        QDir{}.mkpath(path(folder));
    const QDir shipped{QCoreApplication::applicationDirPath() + "/../shipped"};
    std::filesystem::copy(shipped.filesystemCanonicalPath(), QDir{path("program")}.filesystemPath(),
                          std::filesystem::copy_options::recursive);
    QDir{}.rename(path("program/ESTILOS"), path("ESTILOS"));
    setFolders(path("program"), path("user"));
    // Passwords are slow to check on purpose, which tests need not be.
    IniFile{"./Settings.ini"}.set("Access", "HashMemoryKiB", 8);
}

Sandbox::~Sandbox() {
    setFolders({}, {});
}

void setSetting(const QString& section, const QString& key, const QString& value) {
    IniFile{"./Settings.ini"}.set(section, key, value);
}

QString testFile(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/../test_files/" + name;
}

QByteArray readFile(const QString& path) {
    QFile file{path};
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file{path};
    ASSERT_TRUE(file.open(QFile::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void makePipe(const QString& path) {
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

void linkToEndlessDevice(const QString& path) {
    ASSERT_TRUE(QFile::link("/dev/zero", path)) << path.toStdString();
}

} // namespace varenso
