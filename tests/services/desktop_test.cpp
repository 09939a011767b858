/*
 * Checks how programs are found and started, which addresses and files are handed to the desktop,
 * and how a second running copy is noticed. RecordingProgram and OpenedByDesktop stand in for the
 * real programs and note what reaches them, so the tests judge the arguments and addresses
 * actually passed on as well as the return values.
 */
#include "services/desktop.h"
#include "support/outside.h"
#include "support/sandbox.h"

#include <QUrlQuery>

namespace varenso {
namespace {

using testing::ElementsAre;

TEST(Desktop, FindsProgramsWhateverTheirCaseOrExtension) {
    const Sandbox sandbox;
    const RecordingProgram agenda{sandbox.path("program/agenda")};
    const RecordingProgram backup{sandbox.path("program/Fendrimo.exe")};
    writeFile(sandbox.path("program/notes"), "not executable");

    EXPECT_EQ(findProgram("AGENDA.EXE"), sandbox.path("program/agenda"));
    EXPECT_EQ(findProgram("fendrimo"), sandbox.path("program/Fendrimo.exe"));
    // Backslashes count as separators and the case of folders is ignored too, so the path leads
    // back into the program folder.
    EXPECT_EQ(findProgram("..\\PROGRAM\\Agenda"), sandbox.path("program/agenda"));
    // This one lies outside the sandbox. value_or turns "not found" into an empty text, which
    // fails the check instead of throwing.
    EXPECT_TRUE(findProgram("TRUE.EXE").value_or("").endsWith("bin/true"));
    // An empty name, a file that can't be executed, a folder, and a path whose folder does not
    // exist even though its last part would be found alone.
    for (const char* name : {"", "notes", "..\\data", "\\WINDOWS\\TRUE.EXE"})
        EXPECT_EQ(findProgram(name), std::nullopt) << name;
}

TEST(Desktop, StartsProgramsWithoutAShell) {
    const Sandbox sandbox;
    const RecordingProgram agenda{sandbox.path("program/agenda")};
    const RecordingProgram spaced{sandbox.path("data/minha agenda")};

    // The quotes group two words into one argument, and what a shell would expand, split or
    // redirect arrives as plain text. The blank at the end adds no fourth argument.
    EXPECT_TRUE(startProgram(R"(AGENDA.EXE "dois nomes" $HOME;ls >x )"));
    EXPECT_THAT(agenda.runs(1), ElementsAre("[dois nomes][$HOME;ls][>x]"));
    // The whole command is the path of an existing file, so it is not split at the blank and the
    // program runs without arguments.
    EXPECT_TRUE(startProgram(sandbox.path("data/minha agenda")));
    EXPECT_THAT(spaced.runs(1), ElementsAre(""));
}

TEST(Desktop, SaysWhenNothingWasStarted) {
    const Sandbox sandbox;
    // The script's content is replaced by bytes the system can't run, so this command fails
    // although its file exists; NENHUM.EXE names no file.
    writeScript(sandbox.path("program/FOREIGN.EXE"), "");
    writeFile(sandbox.path("program/FOREIGN.EXE"), "MZ\x90 built for another system");

    for (const char* command : {" ", "NENHUM.EXE ", "FOREIGN.EXE"})
        EXPECT_FALSE(startProgram(command)) << command;
}

TEST(Desktop, OpensAddressesAndExistingFiles) {
    const Sandbox sandbox;
    const OpenedByDesktop opened;
    writeFile(sandbox.path("program/info.txt"), "");

    EXPECT_TRUE(ShellOpenFile("https://example.org/Rede.html "));
    EXPECT_TRUE(ShellOpenFile("Info.TXT "));
    EXPECT_FALSE(ShellOpenFile("Opiniao.txt"));
    EXPECT_FALSE(ShellOpenFile(" "));
    EXPECT_TRUE(ShellOpenFile("mailto:ana@kvt.example?Subject=Oi&body=Tudo%20bem"));
    for (const char* elsewhere :
         {"smb://servidor/c$", "ssh://root@servidor", "file:///etc/passwd",
          "mailto:ana@kvt.example?attach=/etc/passwd", "mailto:ana@kvt.example#?attach=/etc/passwd",
          "mailto:ana@kvt.example?subject=Oi#&attach=/etc/passwd",
          "mailto:ana@kvt.example?subject=Oi&bcc=bia@kvt.example", "http:///sem-servidor",
          "https:../info.txt", "http:..\\info.txt", "https:../../../../../../../../etc/passwd",
          "x-scheme+1.a:info.txt"})
        EXPECT_FALSE(ShellOpenFile(elsewhere)) << elsewhere;
    // Just the three accepted calls leave an entry: the trailing blanks are gone and Info.TXT has
    // become the full path of info.txt.
    EXPECT_THAT(opened.all(), ElementsAre("https://example.org/Rede.html", sandbox.path("program/info.txt"),
                                          "mailto:ana@kvt.example?Subject=Oi&body=Tudo bem"));
}

/// A mail program decodes the address, and reads what follows a "?", ";" or "&" in it as parameters.
TEST(Desktop, HandsAMailOnlyAPlainAddressWithASubjectAndABody) {
    const Sandbox sandbox;
    const OpenedByDesktop opened;
    // These are opened, not refused, but what follows the address is dropped. The last one is
    // encoded twice: %253F decodes to %3F, which would become "?" if it were decoded again.
    for (const char* hidden :
         {"mailto:ana@kvt.example%3Fattach=/etc/passwd", "mailto:ana@kvt.example%3fATTACH=%2Fetc%2Fpasswd",
          "mailto:ana@kvt.example;attach=/etc/passwd", "mailto:ana@kvt.example%3Battach=/etc/passwd",
          "mailto:ana@kvt.example&attach=/etc/passwd", "mailto:ana@kvt.example%26attach=/etc/passwd",
          "mailto:ana@kvt.example%0D%0Aattach=/etc/passwd", "mailto:ana@kvt.example,bia@kvt.example",
          "mailto:ana@kvt.example%2Cbia@kvt.example", "MAILTO:ana@kvt.example%3Fattach=/etc/passwd",
          "mailto:ana@kvt.example%253Fattach=/etc/passwd"})
        EXPECT_TRUE(ShellOpenFile(hidden)) << hidden;
    // In the address %3F ends what is kept, while in the subject and the body the same characters
    // are ordinary text and must arrive complete.
    EXPECT_TRUE(ShellOpenFile(
        "mailto:ana@kvt.example%3Fattach=x?subject=Oi%26attach%3Dx%23%3Fattach=y&body=100%25%3F"));
    // Nothing is left before the separator in the first two, the third has its address only in the
    // query, and the last lacks an "@".
    for (const char* nobody : {"mailto:%3Fattach=/etc/passwd", "mailto:;attach=/etc/passwd",
                               "mailto:?to=ana@kvt.example", "mailto:ana"})
        EXPECT_FALSE(ShellOpenFile(nobody)) << nobody;

    // Eleven cut addresses and the one with a subject make 12. The assertion stops the test here
    // because first(11) and last() need that many entries.
    ASSERT_EQ(opened.all().size(), 12);
    for (const QString& handed : opened.all().first(11))
        EXPECT_EQ(handed, "mailto:ana@kvt.example");
    const QUrl last{opened.all().last()};
    EXPECT_EQ(last.path(), "ana@kvt.example");
    EXPECT_FALSE(last.hasFragment());
    // An "&" from the subject passed on unencoded would show up as a third item.
    EXPECT_THAT(QUrlQuery{last}.queryItems(), testing::SizeIs(2));
    EXPECT_EQ(QUrlQuery{last}.queryItemValue("subject", QUrl::FullyDecoded), "Oi&attach=x#?attach=y");
    EXPECT_EQ(QUrlQuery{last}.queryItemValue("body", QUrl::FullyDecoded), "100%?");
}

TEST(Desktop, OnlyALivingCopyKeepsAnotherFromRunning) {
    const Sandbox sandbox;
    {
        const InstanceGuard first;
        EXPECT_FALSE(first.anotherCopyRuns());
        // The temporary guard is gone at the end of the statement, so the next line meets the lock
        // as this one left it.
        EXPECT_TRUE(InstanceGuard{}.anotherCopyRuns());
        EXPECT_TRUE(InstanceGuard{}.anotherCopyRuns()) << "a refused copy must leave the lock alone";
    }
    const auto crashHoldingTheLock = [] {
        const InstanceGuard guard;
        // _Exit runs no destructors, so the lock is left behind as in a crash. The exit code is 0
        // only if the guard found no other copy.
        std::_Exit(guard.anotherCopyRuns());
    };
    // The lambda runs in a child process, so the lock it leaves belongs to a process that has
    // ended by the next line.
    EXPECT_EXIT(crashHoldingTheLock(), testing::ExitedWithCode(0), "");
    EXPECT_FALSE(InstanceGuard{}.anotherCopyRuns());
}

} // namespace
} // namespace varenso
