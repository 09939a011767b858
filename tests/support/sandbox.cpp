#include "support/sandbox.h"

#include "base/folders.h"

#include <QDir>

namespace varenso {

Sandbox::Sandbox() {
    for (const char* folder : {"program", "user", "data"})
        QDir{}.mkpath(path(folder));
    setFolders(path("program"), path("user"));
}

Sandbox::~Sandbox() {
    setFolders({}, {});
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

} // namespace varenso
