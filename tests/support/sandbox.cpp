/*
 * Gives a test its own folder tree, filled from the shipped files, and directs the program's
 * folders there until the `Sandbox` goes. The file helpers report failures through the test
 * framework instead of returning them. `PermissionsBind` works apart from the folders: it lowers
 * capabilities of the calling thread and later puts them back.
 */
#include "support/sandbox.h"

#include "base/folders.h"
#include "base/ini_file.h"

#include <QCoreApplication>
#include <QDir>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace varenso {
namespace {

/// Of the calling thread alone.
struct Capabilities {
    // Reads the present sets first, so that `apply` writes back unchanged whatever the caller did
    // not touch.
    Capabilities() { EXPECT_EQ(syscall(SYS_capget, &header, data.data()), 0); }
    void apply() { EXPECT_EQ(syscall(SYS_capset, &header, data.data()), 0); }

    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
};

/// What lets root read and search past the permissions of files.
constexpr std::uint32_t overridesPermissions = 1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH;

} // namespace

Sandbox::Sandbox() {
    for (const char* folder : {"program", "user", "data"})
        QDir{}.mkpath(path(folder));
    const QDir shipped{QCoreApplication::applicationDirPath() + "/../shipped"};
    // The target must exist by now, so that the contents land directly in it.
    std::filesystem::copy(shipped.filesystemCanonicalPath(), QDir{path("program")}.filesystemPath(),
                          std::filesystem::copy_options::recursive);
    QDir{}.rename(path("program/ESTILOS"), path("ESTILOS"));
    setFolders(path("program"), path("user"));
    // Passwords are slow to check on purpose, which tests need not be.
    IniFile{"./Settings.ini"}.set("Access", "HashMemoryKiB", 8);
}

Sandbox::~Sandbox() {
    // Runs before the members go, so the program's folders are reset while the directory still
    // exists.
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
    // `EXPECT` does not stop the function: a file that cannot be opened fails the test and reads
    // as empty.
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file{path};
    // `ASSERT` leaves this function only; the calling test carries on.
    ASSERT_TRUE(file.open(QFile::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void makePipe(const QString& path) {
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

void linkToEndlessDevice(const QString& path) {
    ASSERT_TRUE(QFile::link("/dev/zero", path)) << path.toStdString();
}

PermissionsBind::PermissionsBind() {
    Capabilities capabilities;
    effective_ = capabilities.data[0].effective;
    // Both bits lie in the first of the two words. Only the effective set shrinks; the permitted
    // set keeps them, which lets the destructor raise them again. Destroy the object on the thread
    // that made it.
    capabilities.data[0].effective &= ~overridesPermissions;
    capabilities.apply();
}

PermissionsBind::~PermissionsBind() {
    Capabilities capabilities;
    capabilities.data[0].effective = effective_;
    capabilities.apply();
}

} // namespace varenso
