/*
 * Checks how Windows-style paths become folders on disk, and how a database folder is remembered
 * in two places. Each test sets up a Sandbox first, because the expected paths are built from it.
 * Creating, relative naming and remembering are tested apart; the last works by deleting one place
 * and asking again.
 */
#include "base/folders.h"
#include "base/ini_file.h"
#include "core/data_path.h"
#include "support/sandbox.h"

namespace varenso {

TEST(DataPath, CreatesItsFolderWithoutMovingTheCurrentOne) {
    const Sandbox box;
    const QString current = QDir::currentPath();
    DataPathClass path;
    EXPECT_EQ(path.GetPath(), box.path("program/"));

    // The name runs past 400 characters and gets two trailing spaces when set; fileOf below gives
    // it back without them.
    const QString name = R"(.\DADOS\)" + QString{200, u'a'} + R"(\)" + QString{200, u'b'};
    path.SetPath(name + "  ");
    EXPECT_FALSE(DataPathClass::PathExists(name));
    EXPECT_TRUE(path.ensureFolder());
    EXPECT_TRUE(QFileInfo{path.folder()}.isDir());
    // Lookup ignores case: the folder DADOS is also found as dados.
    EXPECT_TRUE(DataPathClass::PathExists(name.toLower()));
    EXPECT_TRUE(path.folder().startsWith(box.path("program/DADOS/aaa")));
    EXPECT_EQ(path.fileOf("LOCADOR"), name + R"(\LOCADOR)");
    EXPECT_EQ(QDir::currentPath(), current);
}

TEST(DataPath, CreatesNothingBelowAFileOrInPlaceOfAVolume) {
    const Sandbox box;
    writeFile(box.path("data/file"), "");
    for (const QString& path : QStringList{box.path("data/file"), box.path("data/file/x"), R"(Q:\DADOS)",
                                           R"(\\SERVIDOR\DADOS\EMPRESA)"}) {
        EXPECT_FALSE(DataPathClass::CreatePath(path)) << path.toStdString();
        EXPECT_FALSE(DataPathClass::PathExists(path)) << path.toStdString();
    }
}

TEST(DataPath, IsRelativeOnlyInsideTheProgramFolder) {
    const Sandbox box;
    EXPECT_EQ(DataPathClass::RelativePath(box.path("PROGRAM/dados")), "./dados");
    EXPECT_EQ(DataPathClass::RelativePath(box.path("program")), ".");
    // A shared prefix is not enough: programa begins with program but is another folder, so its
    // path comes back unchanged.
    for (const QString& path :
         QStringList{box.path("programa/x"), box.path("data"), R"(.\DADOS)", R"(D:\X)", ""})
        EXPECT_EQ(DataPathClass::RelativePath(path), path);
}

TEST(DataPath, RemembersAnOpenedFolderWhileEitherOfItsTwoPlacesLasts) {
    const Sandbox box;
    const QString folder = box.path("data"), settings = IniFile{".\\varenso.INI"}.path();
    const QString program = programFile("PROGRAMA.DB");
    EXPECT_FALSE(DataPathClass::heldDatabase(folder));
    DataPathClass::rememberDatabase(folder);
    // Each opening puts back what was lost, so that the place lost next leaves the memory too.
    for (const QString& lost : {settings, program, settings}) {
        // With varenso.INI gone PROGRAMA.DB must answer, then the reverse. The third round removes
        // varenso.INI again, which proves that PROGRAMA.DB was written anew after its loss.
        ASSERT_TRUE(QFile::remove(lost)) << lost.toStdString();
        EXPECT_TRUE(DataPathClass::heldDatabase(folder)) << lost.toStdString();
        DataPathClass::rememberDatabase(folder);
    }
    // A database that cannot be read leaves varenso.INI to speak.
    writeFile(program, QByteArray(8192, 'x'));
    EXPECT_TRUE(DataPathClass::heldDatabase(folder));
    EXPECT_FALSE(DataPathClass::heldDatabase(box.path("user")));
    EXPECT_EQ(readFile(program), QByteArray(8192, 'x'));
}

} // namespace varenso
