/*
 * Covers whole-file, line and append access to text files, where bare names lie in the program
 * folder and match whatever their case. Text is written one byte to a character with CRLF ends,
 * while reading also takes UTF-8. Failures must surface as an Error whose fault and wording tell
 * the cause. Pipes, devices and folders are refused for reading and writing alike, and the last
 * test fixes how a name is resolved to a path.
 */
#include "base/folders.h"
#include "base/text_file.h"
#include "support/sandbox.h"

#include <sys/resource.h>

#include <cerrno>
#include <csignal>

namespace varenso {

TEST(TextFile, AppendsWhateverTheNameIs) {
    const Sandbox box;
    for (const QString& name : {QString{"COMPRAS.TXT"}, QString{200, u'n'}}) {
        // Three rules meet in the expected bytes: trailing blanks stay on a line that gets its
        // end, a lone form feed gets no line end, and LineEnd::None drops trailing blanks.
        AppendLineToFile(name, u"até  ");
        AppendLineToFile(name, u"\f");
        AppendLineToFile(name, u"abc  ", LineEnd::None);
        EXPECT_EQ(readFile(box.path("program/" + name)), "at\xE9  \r\n\fabc");
        DeleteFileByName(name);
        EXPECT_FALSE(QFile::exists(box.path("program/" + name)));
        // Deleting what is already gone is no failure.
        EXPECT_NO_THROW(DeleteFileByName(name));
    }
}

TEST(TextFile, ReplacesAndReadsLines) {
    const Sandbox box;
    // A UTF-8 mark, bare LF ends and a last line without an end: the mark must not turn up in the
    // first line.
    writeFile(box.path("program/a.txt"), "\xEF\xBB\xBFum\n\ntrês");
    EXPECT_EQ(readLines("A.TXT"), (QStringList{"um", "", "três"}));
    writeLines(R"(\A.TXT)", {"até", ""});
    EXPECT_EQ(readFile(box.path("program/a.txt")), "at\xE9\r\n\r\n");
    // The final line end closes the empty second line and does not begin a third.
    EXPECT_EQ(readLines("a.txt"), (QStringList{"até", ""}));
}

TEST(TextFile, NoFailurePassesInSilence) {
    const Sandbox box;
    EXPECT_EQ(errorOf([] { readWholeFile("none"); }).fault(), Fault::FileNotFound);
    EXPECT_EQ(errorOf([] { writeWholeFile("none/a", "x"); }).fault(), Fault::PathNotFound);
    // As on a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit goes to zero; with the hard one kept, the process may raise it again.
    const rlimit none{0, usual.rlim_max};
    // Going over the limit sends this signal, which by default ends the process. Ignored, it lets
    // the write fail with an error that can be reported.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    const Error full = errorOf([] { AppendLineToFile("full.txt", u"x"); });
    // The limit holds for the whole process, so it is lifted before anything else is checked or
    // written.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(full.fault(), Fault::System);
    EXPECT_THROW(DeleteFileByName(box.path("data")), Error);
}

TEST(TextFile, AFailureSaysWhyInPlainWords) {
    const Sandbox box;
    const std::pair<int, QString> reasons[] = {
        {ENOSPC, "Disco cheio"},
        {EDQUOT, "Disco cheio"},
        {EACCES, "Permissão negada"},
        {EROFS, "Disco só para leitura"},
    };
    for (const auto& [error, text] : reasons)
        EXPECT_EQ(fileErrorText(error), text) << error;

    // A real full disk is in the remittance's tests; here a folder that this user may not write to.
    QDir{}.mkpath(box.path("data/fechada"));
    // Creating a file needs write permission on its folder, which is withheld here; the folder can
    // still be entered and listed.
    QFile::setPermissions(box.path("data/fechada"), QFile::ReadOwner | QFile::ExeOwner);
    const PermissionsBind bind;
    EXPECT_EQ(errorOf([&] { writeWholeFile(box.path("data/fechada/a.txt"), "x"); }).text(),
              "Não foi possível gravar o arquivo " + box.path("data/fechada/a.txt") + " (Permissão negada)");
}

TEST(TextFile, WhatIsNoRegularFileIsRefusedBeforeItIsOpened) {
    const Sandbox box;
    makePipe(box.path("program/pipe.rtf"));
    linkToEndlessDevice(box.path("program/zero.rtf"));
    for (const char* name : {"pipe.rtf", "zero.rtf", "../data"}) {
        EXPECT_FALSE(isRegularFile(name)) << name;
        // The refusal must come before the open: a pipe without a writer would block it, and
        // reading the device would never finish.
        const Error error = errorOf([&] { readWholeFile(name); });
        EXPECT_EQ(error.fault(), Fault::AccessDenied) << name;
        EXPECT_TRUE(error.text().contains("Não é um arquivo comum")) << error.what();
    }
    writeFile(box.path("program/a.rtf"), "{\\rtf1}");
    // A link to a regular file counts as one, so the test is of what lies behind the name.
    ASSERT_TRUE(QFile::link(box.path("program/a.rtf"), box.path("program/link.rtf")));
    EXPECT_TRUE(isRegularFile("LINK.RTF"));
    EXPECT_EQ(readWholeFile("link.rtf"), "{\\rtf1}");
    // A missing file gives false and does not throw.
    EXPECT_FALSE(isRegularFile("missing.rtf"));

    // A replacement goes through a link to its file, and never puts a file where a pipe or a device was. The
    // device here is a pipe of the sandbox's: a fault would put a file in its place, not in a real device's.
    writeWholeFile("link.rtf", "{\\rtf1 novo}");
    // Putting a new file in place of the link would pass the content check alone, yet leave a.rtf
    // with its old text.
    EXPECT_TRUE(QFileInfo{box.path("program/link.rtf")}.isSymLink());
    EXPECT_EQ(readFile(box.path("program/a.rtf")), "{\\rtf1 novo}");
    ASSERT_TRUE(QFile::link(box.path("program/pipe.rtf"), box.path("program/device.rtf")));
    for (const char* name : {"pipe.rtf", "device.rtf", "../data"}) {
        for (const auto& write : std::initializer_list<std::function<void()>>{
                 [&] { writeWholeFile(name, "x"); }, [&] { AppendLineToFile(name, u"x"); },
                 [&] { refuseUnlessRegular(name); }}) {
            const Error error = errorOf(write);
            EXPECT_EQ(error.fault(), Fault::AccessDenied) << name;
            EXPECT_TRUE(error.text().contains("Não é um arquivo comum")) << error.what();
        }
    }
    // Had any write replaced the pipe, a regular file would stand here now.
    EXPECT_FALSE(QFileInfo{box.path("program/pipe.rtf")}.isFile());
}

TEST(Folders, NamesMatchWithoutCaseButPreferTheirOwn) {
    const Sandbox box;
    QDir{}.mkpath(box.path("data/Modelos"));
    // Two files that differ only in case: the exact spelling must win over whichever the folder
    // lists first.
    writeFile(box.path("data/Modelos/Carta.rtf"), "");
    writeFile(box.path("data/Modelos/carta.rtf"), "");
    // Parts found on disk take their case from there, so MODELOS becomes Modelos, while Nova and
    // X.DOC keep what was typed. A trailing separator is dropped, and a full path is not joined to
    // the base folder.
    const std::pair<QString, QString> cases[] = {
        {R"(MODELOS\carta.rtf)", "data/Modelos/carta.rtf"},
        {R"(.\modelos\Nova\X.DOC)", "data/Modelos/Nova/X.DOC"},
        {R"(..\USER\)", "user"},
        {box.path("PROGRAM"), "program"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(resolvePath(box.path("data"), name), box.path(expected));
}

} // namespace varenso
