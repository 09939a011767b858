/*
 * Checks that the program's own files (database, settings, letter models, program parts) are kept
 * from general writers. refuseProgramFile is asked directly first, with many spellings and links
 * of the same files, and then through the writers that ought to consult it. KeptFromWriters adds a
 * database for as long as the object lives. An OwnFiles argument lifts the refusal for one kind of
 * file and leaves the others refused.
 */
#include "base/ini_file.h"
#include "base/own_files.h"
#include "base/text_file.h"
#include "support/sandbox.h"

#include <QCoreApplication>

#include <dlfcn.h>

#include <filesystem>

namespace varenso {
namespace {

/// What a writer says of `path`: empty when it may write there.
QString refusalOf(const QString& path, OwnFiles mayReplace = OwnFiles::None) {
    try {
        refuseProgramFile(path, mayReplace);
        return {};
    } catch (const Error& error) {
        EXPECT_EQ(error.fault(), Fault::AccessDenied);
        EXPECT_TRUE(error.text().startsWith("Não foi possível gravar o arquivo " + path)) << error.what();
        return error.text().section(u'(', -1).chopped(1);
    }
}

// QFile::link makes symbolic links, hence the standard library here. It throws on failure, so no
// test goes on without its link.
void hardLink(const QString& file, const QString& link) {
    std::filesystem::create_hard_link(QFileInfo{file}.filesystemFilePath(),
                                      QFileInfo{link}.filesystemFilePath());
}

TEST(OwnFiles, AreKnownByAnySpellingLinkOrIdentity) {
    const Sandbox box;
    const QString database = box.path("data/VARENSO.DB");
    writeFile(database, "banco");
    writeFile(box.path("data/export.csv"), "antigo");
    ASSERT_TRUE(QFile::link(box.path("program/Settings.ini"), box.path("data/atalho.csv")));
    // A link to a whole folder: the database must be recognised through a linked parent as well.
    ASSERT_TRUE(QFile::link(box.path("data"), box.path("dados")));
    // A hard link has no target to follow, so gemeo.csv can be told from an ordinary .csv only by
    // the identity of the file behind it.
    hardLink(box.path("program/Settings.ini"), box.path("data/gemeo.csv"));
    hardLink(database, box.path("data/copia.csv"));
    // Linked, never written: a fault here must not harm the installation.
    Dl_info qtCore{};
    // Finds the library file that holds qVersion, wherever Qt is installed; dladdr returns 0 when
    // it finds none.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&qVersion), &qtCore), 0);
    ASSERT_TRUE(QFile::link(QFile::decodeName(qtCore.dli_fname), box.path("data/biblioteca.so")));

    const QString databaseFile = "É um arquivo do banco de dados do sistema";
    const QString settings = "É um arquivo de configuração do sistema";
    const QString model = "É um modelo de carta ou de contrato do sistema";
    const QString program = "É parte do próprio programa";
    // Has to stay alive through all the checks below, since its protection ends with it.
    const KeptFromWriters open{database};
    // Several refused paths need not exist yet, such as Contratos/Novo.doc: the name and folder
    // are enough. The last four rows are the counterweight. Sharing the database's stem
    // (VARENSO.CSV) or lying in a protected folder (leia.txt) does not by itself make a file the
    // program's own.
    const std::pair<QString, QString> cases[] = {
        {database, databaseFile},
        {box.path("data/varenso.db"), databaseFile},
        {box.path("data/Varenso.Db-JOURNAL"), databaseFile},
        {box.path("data/../data/./VARENSO.DB"), databaseFile},
        {box.path("dados/varenso.db-journal"), databaseFile},
        {box.path("data/copia.csv"), databaseFile},
        {box.path("program/programa.db-journal"), databaseFile},
        {box.path("program/SETTINGS.INI"), settings},
        {box.path("data/atalho.csv"), settings},
        {box.path("data/gemeo.csv"), settings},
        {box.path("program/Varenso.ini"), settings},
        {box.path("program/VARENSO.QBE"), settings},
        {box.path("program/Preferences.INI"), settings},
        {box.path("program/cheques.ini"), settings},
        {box.path("user/posicao.ini"), settings},
        {box.path("program/cartadecobranca.RTF"), model},
        {box.path("program/Contratos/locacao.doc"), model},
        {box.path("program/Contratos/Novo.doc"), model},
        {QCoreApplication::applicationFilePath(), program},
        {QDir{QCoreApplication::applicationDirPath()}.filePath("VARENSO_PICTURE"), program},
        {QDir{QCoreApplication::applicationDirPath()}.filePath("menu_quilmet"), program},
        {box.path("data/biblioteca.so"), program},
        {box.path("program/writer_bridge.py"), program},
        {box.path("user/Filial/varenso.DB"), databaseFile},
        {box.path("data/export.csv"), ""},
        {box.path("data/VARENSO.CSV"), ""},
        {box.path("program/Contratos/leia.txt"), ""},
        {box.path("program/novo.csv"), ""},
    };
    for (const auto& [path, reason] : cases)
        EXPECT_EQ(refusalOf(path), reason) << path.toStdString();

    // Permission for one kind does not spread: with Models a letter may be replaced but
    // Settings.ini may not, and with Settings the database is still refused.
    EXPECT_EQ(refusalOf(box.path("program/AvisoDeDebito.rtf"), OwnFiles::Models), "");
    EXPECT_EQ(refusalOf(box.path("program/Settings.ini"), OwnFiles::Models), settings);
    EXPECT_EQ(refusalOf(box.path("user/POSICAO.INI"), OwnFiles::Settings), "");
    EXPECT_EQ(refusalOf(database, OwnFiles::Settings), databaseFile);
}

/// As a workstation's own tables are, under a name of their own.
TEST(OwnFiles, AnOpenDatabaseIsKeptWhileItIsOpen) {
    const Sandbox box;
    const QString database = box.path("data/WORK_2_CAIXA.DB");
    {
        const KeptFromWriters first{database};
        // Two holders of one path at once, as with two connections. The journal is refused under
        // another case too, though the test creates neither file.
        const KeptFromWriters second{database};
        EXPECT_NE(refusalOf(box.path("data/work_2_caixa.db-journal")), "");
    }
    // Both holders are gone, and the name alone is not one the program keeps, so writing is
    // allowed again.
    EXPECT_EQ(refusalOf(database), "");
    EXPECT_EQ(refusalOf(database + "-journal"), "");
}

TEST(OwnFiles, NoWriterTouchesThemButTheSettingsOwn) {
    const Sandbox box;
    // Taken before any attempt, to compare with after each one.
    const QByteArray settings = readFile(box.path("program/Settings.ini"));
    hardLink(box.path("program/Settings.ini"), box.path("program/gemeo.txt"));
    // Five calls come through the hard link and one through another case of the real name.
    // refuseUnlessRegular writes nothing itself but must refuse alike.
    for (const auto& write : std::initializer_list<std::function<void()>>{
             [] { writeWholeFile("gemeo.txt", "x"); }, [] { writeLines("GEMEO.TXT", {"x"}); },
             [] { AppendLineToFile("gemeo.txt", u"x"); }, [] { refuseUnlessRegular("gemeo.txt"); },
             [] { takeTailOff("gemeo.txt", "]"); }, [] { writeWholeFile("settings.ini", "x"); }}) {
        EXPECT_TRUE(errorOf(write).text().endsWith("(É um arquivo de configuração do sistema)"));
        EXPECT_EQ(readFile(box.path("program/Settings.ini")), settings);
    }
    // On a file system that tells case apart, a missed match would have left a second, lower-case
    // settings file beside the real one.
    EXPECT_FALSE(QFile::exists(box.path("program/settings.ini")));

    // The program keeps its own settings still.
    setSetting("Mail", "Port", "2525");
    // The general check refuses this name in the user folder unless Settings is allowed, so this
    // shows that IniFile may still write it.
    IniFile{"POSICAO.INI"}.set("LinhaColuna", "ValorX", 10);
    EXPECT_TRUE(readFile(box.path("program/Settings.ini")).contains("Port=2525"));
    EXPECT_EQ(IniFile{"POSICAO.INI"}.number("LinhaColuna", "ValorX"), 10);
}

} // namespace
} // namespace varenso
