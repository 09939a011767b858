/*
 * Runs the whole program from the choice of the data folder through the login and the frame to the
 * backup reminder, and checks its messages and what it leaves on disk. The fixture keeps one
 * session and one clerk for a test; a launch starts the program again within them, and the halt
 * hook raises a flag where the real program would end. Tests prepare the settings, the databases
 * or the folder permissions first, then launch, answer the windows in the order in which they
 * come, and look at the flag, the files and the tables. Memory of the folders opened lives in the
 * program's own database and in its INI, and several tests damage one to see the other hold.
 */
#include "app/start_up.h"
#include "base/folders.h"
#include "base/ini_file.h"
#include "clerk/clerk.h"
#include "core/older_layouts.h"
#include "core/opening.h"
#include "core/tables/agency.h"
#include "core/tables/audit.h"
#include "core/tables/financial.h"
#include "core/tables/people.h"
#include "core/tables/support.h"
#include "frame/frame.h"
#include "frame/windows/ticker.h"
#include "services/access.h"
#include "services/desktop.h"
#include "services/presence.h"
#include "support/data_test.h"
#include "support/outside.h"

#include <QDirIterator>
#include <QImageReader>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTableView>

using testing::ElementsAre;

namespace varenso {
namespace {

/// The real program, from its first window to its last.
class Program : public DataTest {
protected:
    Program() {
        // Ending the program must not end the test process, so the halt only sets the flag that
        // the tests read.
        session.hooks.halted = [this] { ended = true; };
    }

    Clerk& launch() {
        // Lowered before the start, because the flag may still be up from an earlier run in the
        // same test, and a start can end the program at once.
        ended = false;
        return clerk.start(StartUp);
    }
    Clerk& launchOn(const QString& path) {
        // Both entries are written before the launch, since the start reads them: the path, and
        // the switch that makes it the default. With them the list of folders is passed over.
        ini.set("Preserved", "GLO:DefaultPath", path);
        ini.set("Preserved", "GLO:SetDefaultPath", 1);
        return launch();
    }
    Clerk& launchOnData() { return launchOn(sandbox.path("data")); }
    /// A folder in which the program opened a database, which is then found without it, as the mount point
    /// of a share that is not mounted is. It stays on the list of data folders.
    QString emptiedFolder() {
        const QString folder = sandbox.path("mnt/agencia");
        QDir{}.mkpath(folder);
        // The folder has to be opened once for the program to remember it. Cancelling the login
        // ends that run, and only then is the database file taken away.
        EXPECT_EQ(launchOn(folder).procedure(), "SplashLogin");
        clerk.press("Cancela");
        Store{openProgramDatabase()}.insert(DataFolderRow{.path = folder});
        EXPECT_TRUE(QFile::remove(folder + "/VARENSO.DB"));
        return folder;
    }
    static QString missingDatabase(const QString& folder) {
        return "A pasta de dados " + folder + " não tem mais o banco de dados da administradora";
    }
    // An empty password stands for the login itself, so logIn("ANA") types ANA twice. A test that
    // needs a blank password has to fill the fields itself.
    Clerk& logIn(const QString& login = "VYX", const QString& password = {}) {
        return clerk.fill("Login", login).fill("Senha", password.isEmpty() ? login : password).press("Sim");
    }
    void beginWork() {
        launchOnData();
        logIn();
    }
    Frame& frame() const {
        // The area exists only once a login has led to the frame. Throwing here gives a failed
        // test a clear message instead of a null pointer.
        if (!session.area)
            throw std::runtime_error{"the frame is not open"};
        return *static_cast<Frame*>(session.area->window());
    }
    // Starts a procedure by name, without its menu item, and waits until the clerk has settled on
    // the window that results.
    Clerk& command(const QString& name) {
        frame().start(name);
        return clerk.settle();
    }
    // Needs a supervisor logged in. The login typed as ana is stored as ANA, and the first
    // password equals the login, which is why logIn("ANA") works afterwards.
    void hireAna() {
        command("OperatorBrowse").press("F2 Inclui").fill("Login", "ana").fill("Nome", "Ana").press("OK");
        clerk.press("Saída");
    }

    IniFile ini{"./VARENSO.INI"};
    bool ended = false;
    Session session;
    // Built on the session, so it must stay declared after it.
    Clerk clerk{session};
};

} // namespace

// Covers a folder that can be created and one that cannot. The second path leads through
// Settings.ini, which is a file, so no folder can be made beneath it.
TEST_F(Program, TheFolderListOffersToCreateAMissingFolder) {
    EXPECT_EQ(launch().procedure(), "SelectPath");
    // The list is measured before the form opens, because clerk.window() means the form from then
    // on. Both rectangles are in screen coordinates, without which the intersection would mean
    // nothing.
    const QWidget& list = *clerk.window().widget().findChild<QTableView*>();
    const QRect listed{list.mapToGlobal(QPoint{}), list.size()};
    clerk.press("Inclui");
    const QWidget& form = *clerk.window().widget().window();
    EXPECT_FALSE(listed.intersects(form.frameGeometry())) << "the form leaves the list in sight";
    clerk.fill("Caminho", sandbox.path("program/a/b/c")).tick("Caminho relativo");
    clerk.press("Mapear em").answer("O mapeamento de drives não está disponível nesta área de trabalho");
    clerk.press("Desmapear").answer("O mapeamento de drives não está disponível nesta área de trabalho");
    EXPECT_EQ(clerk.text("Mapeando"), "");
    // Cancelling the first form and answering Sim keeps the entry, as the list below shows. With
    // the box ticked, the absolute path has become one relative to the program folder, ./a/b/c.
    clerk.press("Cancela").press("Sim").press("Inclui").fill("Caminho", "./Settings.ini/x").press("OK");
    EXPECT_THAT(clerk.lines(), ElementsAre("./a/b/c|", "./Settings.ini/x|"));

    EXPECT_THAT(clerk.press("Seleciona").message().remove(u'\r').split(u'\n'),
                ElementsAre("Caminho não encontrado, criar ?", sandbox.path("program/Settings.ini/x")));
    // After the failure the same question comes again, and declining it ends the program, before
    // it has written its preferences.
    clerk.answer("Caminho não encontrado, criar ?", "Sim").answer("Erro criando caminho !");
    clerk.answer("Caminho não encontrado, criar ?", "Não");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(QFile::exists(programFile("preferences.ini")));

    // The folder chosen last is highlighted again although it could not be created, so one step up
    // reaches ./a/b/c.
    EXPECT_EQ(launch().highlighted(), "./Settings.ini/x|");
    clerk.key(Qt::Key_Up).press("Seleciona").answer("criar ?", "Sim");
    logIn();
    EXPECT_EQ(frame().statusBar()->findChildren<QLabel*>().back()->text(),
              "Usando base de dados em: ./a/b/c/");
}

TEST_F(Program, TheLoginHintNamesTheFirstLoginButNeverAPassword) {
    const auto hint = [this] {
        // The ticker is found among the labels by its type. When there is none, the hint is an
        // empty string and the comparison fails.
        for (const QLabel* label : clerk.window().widget().findChildren<QLabel*>())
            if (const auto* ticker = dynamic_cast<const Ticker*>(label))
                return ticker->line();
        return QString{};
    };
    // Neither the password of the settings, which the first operator still has, nor one chosen since.
    EXPECT_EQ(launchOnData().procedure(), "SplashLogin");
    EXPECT_EQ(hint(), "Login: VYX, em maiúsculas");
    clerk.press("Cancela");

    // The stored password now differs from the login, and the hint must read the same as before.
    changePassword(store, 1, "VYX", "SEGREDO", "SEGREDO");
    launchOnData();
    EXPECT_EQ(hint(), "Login: VYX, em maiúsculas");
    logIn("VYX", "SEGREDO");
    EXPECT_TRUE(session.area);
}

TEST_F(Program, ASecondCopyWarnsAndEnds) {
    // Holds the mark of a running copy until the end of the test. It needs its name: an unnamed
    // object would be gone before the launch.
    const InstanceGuard firstCopy;
    launchOnData().answer("Este programa já está ativo");
    EXPECT_TRUE(ended);
}

TEST_F(Program, ThreeRoundsOfFourWrongPasswordsEndIt) {
    launchOnData();
    // Twelve attempts are three rounds of four. Attempts 4, 8 and 12 leave no remainder and are
    // answered with Acesso Negado, the others with Login Inválido. The fields must be blank again
    // before each attempt.
    for (int attempt = 1; attempt <= 12; ++attempt) {
        ASSERT_EQ(clerk.text("Login") + clerk.text("Senha"), "");
        logIn("VYX", "errada").answer(attempt % 4 ? "Login Inválido" : "Acesso Negado");
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(QFile::exists(programFile("SETUP_")));

    launchOnData().fill("Login", "VYX").fill("Senha", "VYX").focus("Login");
    EXPECT_EQ(clerk.text("Login") + clerk.text("Senha"), "") << "coming back to the login starts afresh";
    // The password is blank after the return to the login field, so Cancela ends the program
    // instead of trying to log in.
    clerk.fill("Login", "VYX").press("Cancela");
    EXPECT_TRUE(ended);
}

TEST_F(Program, CancelLeavesALoginAndAPasswordTypedToTheFrame) {
    // A field counts as blank when it is empty or holds only a space, and one blank field of the
    // two is enough for Cancela to end the program.
    for (const auto& [login, password] : {std::pair{"VYX", ""}, {"", "VYX"}, {" ", " "}}) {
        launchOnData().fill("Login", login).fill("Senha", password).press("Cancela");
        EXPECT_TRUE(ended) << "a blank field ends it: '" << login << "' '" << password << "'";
    }

    // Wrong ones are a refused round, and the third ends it.
    launchOnData();
    // Here Cancela is an attempt with both fields filled, and each wrong one uses up a whole round
    // rather than one of four tries.
    for (int round = 1; round <= 3; ++round) {
        ASSERT_EQ(clerk.procedure(), "SplashLogin") << round;
        EXPECT_EQ(clerk.text("Login") + clerk.text("Senha"), "");
        clerk.fill("Login", "VYX").fill("Senha", "errada").press("Cancela");
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(session.area);

    // Valid ones log in, also from the field that was not left.
    launchOnData().fill("Login", "VYX").fill("Senha", "errada").press("Cancela");
    // The password is typed and the field is not left before Cancela is pressed, so the program
    // has to take what stands in it. The refused round before it shows that one failure does not
    // prevent the login.
    clerk.fill("Login", "VYX").focus("Senha").type("VYX").press("Cancela");
    EXPECT_FALSE(ended);
    EXPECT_TRUE(session.area);
    EXPECT_EQ(session.user.login, "VYX");
}

// Follows the end of the program twice: without a backup program, where the reminder explains what
// to copy, and with one, which Sim starts.
TEST_F(Program, ClosingAsksTheFormsWritesTheSettingsAndOffersTheBackup) {
    beginWork();
    command("ProgramSetup").fill("Caminho padrão", "/outra").press("Cancela");
    command("OperatorBrowse").press("F2 Inclui").fill("Nome", "Pela metade");
    // A form half filled can hold up the closing. Não leaves the form and the program open; Sim
    // drops the entry and leads on to the backup reminder.
    command("Close").answer("abandonar?", "Não");
    EXPECT_EQ(clerk.procedure(), "OperatorForm");
    command("Close").answer("abandonar?", "Sim");
    EXPECT_EQ(clerk.procedure(), "Avisa_backup");
    QString notes;
    for (const QLabel* label : clerk.window().widget().findChildren<QLabel*>())
        notes += label->text();
    EXPECT_TRUE(notes.contains("chave Backup da seção [Programs]"));
    EXPECT_TRUE(notes.contains("Copie o arquivo de dados " + sandbox.path("data/VARENSO.DB")))
        << notes.toStdString();
    clerk.key(Qt::Key_Return);
    EXPECT_EQ(clerk.message(), "");
    EXPECT_TRUE(ended);
    // The operator's presence is taken back at the end, so that no one appears to be logged in
    // after the program is gone.
    EXPECT_FALSE(loggedIn(store).exists());
    EXPECT_EQ(IniFile{"./SETUP_"}.text("Sistema", "Versao"), "034.0030.03");
    EXPECT_EQ(IniFile{"./FENDRIMO.INI"}.text("Arquivo Zip", "ZipName"), "VARENSO.ZIP");
    EXPECT_EQ(IniFile{"./FENDRIMO.INI"}.text("Diretório Cópia", "DiretórioPath"), sandbox.path("data"));
    EXPECT_EQ(IniFile{"./preferences.ini"}.text("0", "HaltHook"), "1");
    EXPECT_EQ(ini.text("Preserved", "GLO:DefaultPath"), "/outra") << "a folder left by Cancela holds";

    // A program that records its runs takes the place of the backup, and the setting names it.
    // Both must be there before the next start and its reminder.
    const RecordingProgram backup{programFile("Fendrimo.exe")};
    setSetting("Programs", "Backup", "Fendrimo.exe");
    beginWork();
    command("ProgramSetup").fill("Caminho padrão", "").press("OK");
    command("Close").press("Sim");
    EXPECT_THAT(backup.runs(1), testing::SizeIs(1));
    EXPECT_EQ(launch().procedure(), "SelectPath") << "a blank default folder is none";
}

TEST_F(Program, TheLoginAndTheBackupReminderEachHoldTheirGradientInTheTemporaryFolder) {
    const QDir temporary{sandbox.path("temporary")};
    ASSERT_TRUE(temporary.mkpath("."));
    // The temporary folder is redirected before the launch so that the listing shows only what
    // this program writes. The guard puts the former value back even when an ASSERT leaves the
    // test early.
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", before); });
    const auto gradients = [&] { return temporary.entryList({"Bcr*.bmp"}, QDir::Files); };
    const auto isBitmap = [&](const QString& name) {
        return QImageReader{temporary.filePath(name)}.format() == "bmp";
    };

    launchOnData();
    const QStringList login = gradients();
    // One bitmap exists while the login is open and is gone after it. The reminder makes another
    // under a different name, which is removed as well when it closes.
    ASSERT_EQ(login.size(), 1);
    EXPECT_TRUE(isBitmap(login.front()));
    logIn();
    EXPECT_EQ(gradients(), QStringList{});

    command("Close");
    ASSERT_EQ(clerk.procedure(), "Avisa_backup");
    const QStringList reminder = gradients();
    ASSERT_EQ(reminder.size(), 1);
    EXPECT_NE(reminder, login);
    EXPECT_TRUE(isBitmap(reminder.front()));
    clerk.key(Qt::Key_Return);
    EXPECT_TRUE(ended);
    EXPECT_EQ(gradients(), QStringList{});
}

TEST_F(Program, TheDefaultFolderIsTakenByEnterEvenWhereEnterMovesOn) {
    beginWork();
    // With this setting Enter moves on to the next field. The line break typed after the path must
    // store it all the same, as Enter does elsewhere.
    session.enterAsTab = true;
    command("ProgramSetup").focus("Caminho padrão").key(QKeySequence::SelectAll).type("/outra\n");
    command("Close").press("OK");
    EXPECT_EQ(ini.text("Preserved", "GLO:DefaultPath"), "/outra");
}

TEST_F(Program, TheDefaultFolderOfAnAccessWindowStillOpenIsWrittenWhenTheProgramCloses) {
    beginWork();
    // The window is left open with neither OK nor Cancela, and closing the program has to write
    // the folder.
    command("ProgramSetup").fill("Caminho padrão", "/aberta");
    command("Close").press("OK");
    EXPECT_TRUE(ended);
    EXPECT_EQ(ini.text("Preserved", "GLO:DefaultPath"), "/aberta");
}

TEST_F(Program, AFolderTypedAndNotLeftHoldsHoweverTheAccessWindowCloses) {
    // Three ways to go on from a field that still has the focus: the button, the Esc key, and
    // nothing at all, which leaves the window open for the closing to deal with. Each has a path
    // of its own, so a value left from the pass before cannot satisfy the check.
    const std::vector<std::pair<QString, std::function<void()>>> ways{
        {"/cancela", [&] { clerk.press("Cancela"); }},
        {"/esc", [&] { clerk.key(Qt::Key_Escape); }},
        {"/aberta", [] {}},
    };
    for (const auto& [folder, leave] : ways) {
        // Sets the default folder back to the data folder; otherwise the next pass would start on
        // the path stored by the last.
        beginWork();
        command("ProgramSetup").focus("Caminho padrão").key(QKeySequence::SelectAll).type(folder);
        leave();
        command("Close").press("OK");
        EXPECT_TRUE(ended);
        EXPECT_EQ(ini.text("Preserved", "GLO:DefaultPath"), folder);
    }
}

// Rights are taken from Ana in two steps, first single functions and then access to the program,
// and the operator is changed within the running frame each time. The supervisor's own rights are
// greyed out in the editor.
TEST_F(Program, RightsSetByASupervisorHoldForTheNextOperator) {
    beginWork();
    hireAna();
    command("EditRights").click("VYX");
    EXPECT_FALSE(clerk.isEnabled("Dados"));
    clerk.click("ANA");
    for (const char* right : {"Dados", "Relatórios", "Exclui lançamentos", "Lança atrasados"})
        clerk.tick(right, false);
    clerk.press("OK");

    // Taken before the change of operator: the same menu actions have to be switched off and on
    // again, not replaced.
    const auto menus = frame().menuBar()->actions();
    command("ChangeLogin");
    logIn("ANA");
    EXPECT_FALSE(menus.at(0)->isEnabled() || menus.at(2)->isEnabled());
    // A disabled item makes clerk.menu throw. Both items are refused, while another item of the
    // same last menu still opens, so the rights work on items and not just on whole menus.
    for (const QStringList& item : {QStringList{"A-Dados", "0-Administradora"},
                                    QStringList{"D-Outras Rotinas", "1-Exclusão do Movimento"}})
        EXPECT_THROW(clerk.menu(item), std::runtime_error) << item.join(" > ").toStdString();
    EXPECT_EQ(clerk.menu({"D-Outras Rotinas", "3-Reconstitui Arquivo de Baixas"}).procedure(),
              "Reconstitui_inadimplentes");
    clerk.closeWindow();
    command("EditRights").answer("Somente um supervisor");
    command("OperatorBrowse").answer("Somente um supervisor");
    EXPECT_THAT(command("CurrentlyLoggedIn").lines(),
                ElementsAre("ANA|Ana|" + computerName() + "|26/12/2026|10:30"));

    command("ChangeLogin");
    logIn();
    EXPECT_TRUE(menus.at(0)->isEnabled());
    command("EditRights").click("ANA").tick("Access", false).press("OK");
    // The open form is there to hold up the end of the program. Ana is refused, which starts the
    // closing; the form asks, and Não keeps the frame open, now under an operator without access.
    // What she then tries is refused too, and only Sim ends it.
    command("OperatorBrowse").press("F2 Inclui").fill("Nome", "Pela metade");
    command("ChangeLogin");
    logIn("ANA").answer("permissão").answer("abandonar?", "Não");
    command("CurrentlyLoggedIn").answer("permissão");
    command("Close").answer("abandonar?", "Sim").press("OK");
    EXPECT_TRUE(ended);
    // From a fresh start no form stands in the way, so the refusal ends the program at once.
    launchOnData();
    logIn("ANA").answer("permissão");
    EXPECT_TRUE(ended);
}

TEST_F(Program, APasswordIsChangedAndReset) {
    beginWork();
    // Neither Esc nor closing the window leaves the password change: the fields filled next are
    // still those of the same window.
    command("Troca_senha").key(Qt::Key_Escape).closeWindow();
    clerk.fill("Senha Atual", "VYX").fill("Nova Senha", "nova").fill("Redigita", "outra");
    // After the two entries differ, only the repetition is corrected; the other fields keep what
    // was typed.
    clerk.press("OK").answer("são diferentes").fill("Redigita", "nova").press("OK").answer("acaba de trocar");
    EXPECT_TRUE(authenticate(store, "VYX", "nova"));

    // A reset makes the password equal to the login again, VYX for VYX.
    command("OperatorBrowse").press("Reinicia Senha").answer("VYX", "Sim");
    EXPECT_TRUE(authenticate(store, "VYX", "VYX"));
    // Taking the mark off the one supervisor there is must be refused, or no one could manage the
    // operators afterwards.
    clerk.press("F4 Altera").tick("Supervisor", false).press("OK").answer("pelo menos um supervisor");
}

TEST_F(Program, TheLockHidesTheWindowsAndYieldsOnlyToThePassword) {
    beginWork();
    // Kept before the lock comes up, because clerk.window() is the lock's window from then on.
    const QWidget& behind = command("OperatorBrowse").window().widget();
    // Esc, closing the window and closing the program are tried in turn; the lock has to be there
    // still to take the wrong password.
    command("LockScreen").key(Qt::Key_Escape).closeWindow();
    command("Close").fill("Senha", "errada").press("Desbloqueia").answer("Senha Inválida");
    EXPECT_FALSE(behind.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &clerk.window().widget());

    clerk.type("VYX\n");
    EXPECT_TRUE(behind.isVisible());
    EXPECT_EQ(clerk.procedure(), "OperatorBrowse");
}

// Stores a new password, a tenant's name and a user's password through the program's own
// connection, then searches the bytes of the files. The words are plain ASCII, so any usual
// single-byte or UTF-8 text would show them.
TEST_F(Program, TheDataFolderHoldsNoPasswordAndNoNameInClear) {
    beginWork();
    command("Troca_senha")
        .fill("Senha Atual", "VYX")
        .fill("Nova Senha", "Jabuticaba")
        .fill("Redigita", "Jabuticaba");
    clerk.press("OK").answer("acaba de trocar");
    Store working{session.data.value()};
    working.insert(Locatario{.nomelocata = "Zuleica Pimentel"});
    working.insert(Usuario{.senha_usuario = "Goiabada"});
    // The program is closed before the files are read, so that what it still held has been
    // written.
    command("Close").press("OK");

    QDirIterator files{sandbox.path("data"), QDir::Files, QDirIterator::Subdirectories};
    // An empty folder would let the loop pass without checking anything.
    ASSERT_TRUE(files.hasNext());
    while (files.hasNext()) {
        const QByteArray bytes = readFile(files.next());
        for (const char* secret : {"Jabuticaba", "Zuleica", "Goiabada"})
            EXPECT_FALSE(bytes.contains(secret)) << secret << " in " << files.fileName().toStdString();
    }
}

TEST_F(Program, OpeningConvertsAnOlderTableAndWaitsForOtherWorkstations) {
    // The table is dropped and built again in an older layout, with one row, so that the opening
    // has something to convert. Number 7 must be found under its name afterwards.
    const Table& old = olderLayouts(FAV::table).front();
    store.drop(FAV::table);
    store.create(old);
    Favorecido payee{.cod_favorec = 7, .nome_favore = "Light"};
    store.insert(old, payee);
    {
        // An open transaction stands for another workstation at work. It lasts to the end of the
        // block, and the program has to report the lock instead of converting.
        const Transaction otherWorkstation{store};
        launchOnData().answer("travado por outra estação", "Abortar");
        clerk.press("Ok").press("Ok");
        EXPECT_TRUE(ended);
        // Launched while the lock is still held, so that the message is on the screen when the
        // transaction ends. Trying again then goes through.
        launchOnData();
    }
    clerk.answer("travado por outra estação", "Tentar de novo");
    EXPECT_EQ(clerk.procedure(), "SplashLogin");
    EXPECT_EQ(store.find(FAV::chave_01, 7).value().nome_favore, "Light");
}

TEST_F(Program, AFolderThatCannotBeOpenedEndsIt) {
    // 8192 bytes of x are a file of some size that is no database, so the opening fails instead of
    // creating a new one.
    writeFile(sandbox.path("data/VARENSO.DB"), QByteArray(8192, 'x'));
    launchOnData().press("Ok").answer("Disk Error");
    EXPECT_TRUE(ended);
}

TEST_F(Program, AFolderThatLostItsDatabaseGetsANewOneOnlyWhenAskedTwice) {
    const QString folder = sandbox.path("mnt/agencia"), database = folder + "/VARENSO.DB";
    // A folder never opened gets its new database at once, under any path that leads there.
    QDir{}.mkpath(folder);
    // The first opening goes through a link and the later ones through the folder itself. The
    // program must recognise the two as one place, or it would take the folder for new and create
    // a database in it unasked.
    ASSERT_TRUE(QFile::link(folder, sandbox.path("share")));
    EXPECT_EQ(launchOn(sandbox.path("share")).procedure(), "SplashLogin");
    clerk.press("Cancela");
    EXPECT_TRUE(ended);
    ASSERT_TRUE(QFile::exists(database));

    // Found empty, as the mount point of a share that is not mounted, under the path that another
    // workstation sees it by.
    ASSERT_TRUE(QFile::remove(database));
    const QString missing = missingDatabase(folder);
    const QString question = "Começa um banco de dados novo e vazio em " + folder + "?";
    EXPECT_THAT(launchOn(folder).message().toStdString(), testing::StartsWith(missing.toStdString()));
    clerk.answer(missing, "Encerra");
    EXPECT_TRUE(ended);
    // The second question guards against a hasty first answer: Não ends the program, and no file
    // has been created.
    launchOn(folder).answer(missing, "Novo banco de dados").answer(question, "Não");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(QFile::exists(database));

    launchOn(folder).answer(missing, "Novo banco de dados").answer(question, "Sim");
    EXPECT_EQ(clerk.procedure(), "SplashLogin");
    EXPECT_FALSE(ended);
    EXPECT_TRUE(QFile::exists(database));
}

// With the INI damaged or gone, the program must still know that the folder once had a database.
// If it forgot, choosing the folder would start an empty one without a word.
TEST_F(Program, TheMemoryOfAnOpenedFolderOutlivesADamagedIni) {
    const QString folder = emptiedFolder(), missing = missingDatabase(folder);
    // An empty array and no value are two cases: the first leaves a file of no bytes, the second
    // has the file deleted.
    const std::pair<const char*, std::optional<QByteArray>> damages[] = {
        {"emptied", QByteArray{}},
        {"garbage", QByteArray::fromHex("00ff5b4f70656e6564466f6c646572735d0d0a3d3d00c3").repeated(300)},
        {"deleted", std::nullopt},
    };
    for (const auto& [damage, bytes] : damages) {
        if (bytes)
            writeFile(ini.path(), *bytes);
        else
            ASSERT_TRUE(QFile::remove(ini.path()));
        // Its default folder went with it, so the list of data folders opens.
        EXPECT_EQ(launch().procedure(), "SelectPath") << damage;
        // The folder can be chosen here because emptiedFolder() put it on the list, which is kept
        // in the program's database and not in the INI.
        EXPECT_THAT(clerk.press("Seleciona").message().toStdString(),
                    testing::StartsWith(missing.toStdString()))
            << damage;
        clerk.answer(missing, "Encerra");
        EXPECT_TRUE(ended) << damage;
        EXPECT_FALSE(QFile::exists(folder + "/VARENSO.DB")) << damage;
    }
    launch().press("Seleciona").answer(missing, "Novo banco de dados").answer("Começa um banco", "Sim");
    EXPECT_EQ(clerk.procedure(), "SplashLogin");
    EXPECT_TRUE(QFile::exists(folder + "/VARENSO.DB"));
}

TEST_F(Program, AnOlderProgramFolderKeepsTheMemoryOfItsIni) {
    const QString folder = emptiedFolder(), missing = missingDatabase(folder);
    // Its database has not yet the table of the folders opened: varenso.INI alone remembers them.
    Store{openProgramDatabase()}.drop(OPF::table);
    // While this start asks its question, it also has to copy the memory from the INI into the
    // database. The second half proves it: the INI is deleted, and the question still comes.
    launchOn(folder).answer(missing, "Encerra");
    EXPECT_TRUE(ended);

    ASSERT_TRUE(QFile::remove(ini.path()));
    launch().press("Seleciona").answer(missing, "Encerra");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(QFile::exists(folder + "/VARENSO.DB"));
}

TEST_F(Program, AnOlderProgramFolderHandsItsIniMemoryOverAtAnOrdinaryOpening) {
    const QString folder = emptiedFolder(), missing = missingDatabase(folder);
    // Dropped after the folder was opened, so the INI is the one place left that knows of it when
    // the next start begins.
    Store{openProgramDatabase()}.drop(OPF::table);
    // Another folder opens as any day: the memory of the emptied one goes into the database there and then.
    EXPECT_EQ(launchOnData().procedure(), "SplashLogin");
    clerk.press("Cancela");

    // With the INI gone, only what the ordinary opening copied can bring the question back.
    ASSERT_TRUE(QFile::remove(ini.path()));
    launch().press("Seleciona").answer(missing, "Encerra");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(QFile::exists(folder + "/VARENSO.DB"));
}

TEST_F(Program, ANewDatabaseInAReadOnlyFolderSaysThatTheFolderIsReadOnly) {
    const QString folder = emptiedFolder();
    // Read and execute let the folder be listed and entered, but nothing can be created in it. The
    // guard gives write permission back however the test ends.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const auto restore = qScopeGuard(
        [&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    {
        const PermissionsBind bind;
        launchOn(folder)
            .answer(missingDatabase(folder), "Novo banco de dados")
            .answer("Começa um banco", "Sim");
        EXPECT_EQ(clerk.message(), "Erro: (A pasta " + folder + " é só para leitura (5)) criando " + folder +
                                       "/VARENSO.DB.  Press OK p/ terminar esta aplicação.");
        clerk.press("Ok").answer("Erro de criação de Arquivo!");
    }
    EXPECT_TRUE(ended);
    // The failed creation must leave no half-made file behind, which a later start could take for
    // the agency's database.
    EXPECT_TRUE(QDir{folder}.isEmpty());
}

TEST_F(Program, AnUnreadableSettingsFileIsNamedWithItsPathAndWhy) {
    const QString settings = programFile("Settings.ini");
    ASSERT_TRUE(QFile::setPermissions(settings, {}));
    const auto restore =
        qScopeGuard([&] { QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner); });
    {
        const PermissionsBind bind;
        EXPECT_EQ(launchOnData().message(),
                  "O arquivo de configuração Settings.ini não pode ser lido (Permissão "
                  "negada). Ele está em " +
                      sandbox.path("program/Settings.ini") + ".");
        // The unreadable settings stop the opening of the data: after the explanation comes the
        // general message, and then the end.
        clerk.press("Ok").answer("Disk Error");
    }
    EXPECT_TRUE(ended);
}

TEST_F(Program, WithoutItsSettingsItSaysWhereItLookedForThem) {
    // A missing file gets its own wording, apart from the unreadable one above, but the same two
    // steps to the end.
    ASSERT_TRUE(QFile::remove(programFile("Settings.ini")));
    EXPECT_EQ(launchOnData().message(), "O arquivo de configuração Settings.ini não foi encontrado. Ele foi "
                                        "procurado em " +
                                            sandbox.path("program/Settings.ini") + ".");
    clerk.press("Ok").answer("Disk Error");
    EXPECT_TRUE(ended);
}

TEST_F(Program, ChangesAreAuditedAndAStopEndsItUnderOpenWindows) {
    beginWork();
    Store working{session.data.value()};
    working.insert(Locador{});
    // One insert through the program's data must have left a row in the audit table.
    EXPECT_TRUE(Selection(store, AUD::table).first());

    // The form is opened so that the stop comes with an entry half made. Then the audit table is
    // removed, and the changes that follow can no longer be recorded.
    command("OperatorBrowse").press("F2 Inclui");
    store.drop(AUD::table);
    working.remove(*working.select<Locador>().first());
    working.insert(Locador{});
    EXPECT_EQ(clerk.settle().title(), "Parar");
    // Aborting ends the program without asking about the open form, yet the operator's presence is
    // still taken back.
    clerk.press("Abortar");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(loggedIn(store).exists());
}

// Runs the program under four settings of the three switches and notes which window appears, by
// its title and by whether its text is bold. A stop is provoked by removing the audit table, a
// message and a halt by a database that cannot be opened.
TEST_F(Program, EachHookSwitchInstallsOrRemovesItsHandlerOrLeavesItAsItIs) {
    // The program's own message window writes in bold; the platform's plain box does not.
    const auto style = [this] {
        return QString{clerk.window().widget().findChild<QLabel*>("message")->font().bold() ? "own"
                                                                                            : "plain"};
    };
    const auto shownBy = [&] { return clerk.title() + ' ' + style(); };
    // The three switches, and what answers a message, a stop and a halt under them.
    struct Case {
        QString switches;
        QString message;
        QString stop;
        QString halt;
    };
    // Nothing but a 1 installs a handler: any other value leaves the platform's plain one.
    const std::vector<Case> cases{{"1 0 2", "own", "Varenso plain", "Varenso plain"},
                                  {"0 2 sim", "plain", "Varenso plain", "Varenso plain"},
                                  {"2 sim 1", "plain", "Varenso plain", "Suspender own"},
                                  {"sim 1 0", "plain", "Parar own", "Varenso plain"}};
    const auto switchTo = [this](const Case& row) {
        // Each start is a process of its own, whose own windows answer until it reads the switches.
        session.ownMessages = session.ownStops = session.ownHalts = true;
        const QStringList values = row.switches.split(' ');
        writeFile(programFile("preferences.ini"),
                  QString{"[0]\r\nMessageHook=%1\r\nStopHook=%2\r\nHaltHook=%3\r\n"}
                      .arg(values[0], values[1], values[2])
                      .toLatin1());
    };

    for (const Case& row : cases) {
        switchTo(row);
        beginWork();
        // The audit trail cannot take a change, which stops the program.
        store.drop(AUD::table);
        Store{session.data.value()}.insert(Locador{});
        clerk.settle();
        EXPECT_EQ(shownBy(), row.stop) << row.switches.toStdString();
        clerk.press("Abortar");
        EXPECT_TRUE(ended) << row.switches.toStdString();
    }

    // From here on no start can open the data, which is why this comes after the loop that needs a
    // login. Each start shows a message first and the halt with Disk Error after it, so one run
    // checks two columns.
    writeFile(sandbox.path("data/VARENSO.DB"), QByteArray(8192, 'x'));
    for (const Case& row : cases) {
        switchTo(row);
        launchOnData();
        EXPECT_EQ(style(), row.message) << row.switches.toStdString();
        clerk.press("Ok");
        EXPECT_EQ(shownBy(), row.halt) << row.switches.toStdString();
        EXPECT_EQ(clerk.message(), "Disk Error");
        clerk.press("Ok");
        EXPECT_TRUE(ended) << row.switches.toStdString();
    }
}

} // namespace varenso
