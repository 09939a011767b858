/*
 * Runs the dialogs for opening, saving and choosing a folder as activities, with the clerk typing
 * names and answering messages. Each dialog's result lands in one shared optional when it ends,
 * empty if it was cancelled. Names that are refused keep the dialog open, so one dialog can be
 * tried several times.
 */
#include "support/window_test.h"
#include "ui/kit/file_dialogs.h"

#include <QAbstractButton>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace varenso {
namespace {

using namespace testing;

class FileDialogsTest : public WindowTest {
protected:
    template <class Dialog, class... Arguments>
    Clerk& open(Dialog dialog, Arguments... arguments) {
        // Captures the dialog and its arguments by value, because open() returns while the dialog
        // is still waiting.
        return clerk.start(
            [=, this](Activity& activity) -> Task<> { path = co_await dialog(activity, arguments...); });
    }

    QStringList listed() const {
        const auto* view = clerk.window().widget().findChild<QListView*>("listView");
        QStringList names;
        // Counts below the root index, since the model is a tree of folders and the view shows one
        // of them. Sorting makes the result independent of the view's order.
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names << view->model()->index(row, 0, view->rootIndex()).data().toString();
        names.sort();
        return names;
    }

    std::optional<QString> path;
};

TEST_F(FileDialogsTest, OpensOnlyAFileThatExists) {
    for (const char* name : {"user/A.BMP", "user/b.jpg", "user/c.txt"})
        writeFile(sandbox.path(name), "x");
    open(chooseFileToOpen, FileRequest{"Foto", "Todos|*.bmp;*.jpg", sandbox.path("user")});
    // The folder is read after the dialog opens, so the names may take a while to arrive. "A.BMP"
    // passes the filter *.bmp despite its case.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == QStringList{"A.BMP", "b.jpg"}; }, 30'000));

    // The result has the spelling found on disk: "a.bmp" gives "A.BMP".
    clerk.chooseFile("d.bmp").answer("não encontrado").chooseFile("a.bmp");
    EXPECT_EQ(path, sandbox.path("user/A.BMP"));
    open(chooseFileToOpen, FileRequest{"Foto"}).key(Qt::Key_Escape);
    EXPECT_EQ(path, std::nullopt);
}

TEST_F(FileDialogsTest, AsksBeforeReplacingAndChoosesFolders) {
    writeFile(sandbox.path("program/mapa.PDF"), "x");
    // The first filter adds its extension, so "mapa" meets the existing mapa.PDF and "outro"
    // becomes outro.PDF.
    open(chooseFileToSave, FileRequest{"Gravar", "PDF|*.PDF|All|*.*", "mapa"});
    clerk.press("Salvar").answer("mapa.PDF já existe", "Não").chooseFile("outro");
    EXPECT_EQ(path, sandbox.path("program/outro.PDF"));

    open(chooseFolder, "Pasta", "")
        .chooseFile("nenhuma")
        .answer("não encontrada")
        .chooseFile(sandbox.path("user"));
    EXPECT_EQ(path, sandbox.path("user"));
}

/// The dialogs choose a name: a clerk who may only export must not delete or rename the agency's database
/// in their lists, which no writer may replace.
TEST_F(FileDialogsTest, NeitherDeletesNorRenamesWhatTheyList) {
    const QString database = sandbox.path("data/VARENSO.DB");
    writeFile(database, "banco");
    open(chooseFileToSave, FileRequest{"Gravar", "Todos|*.*", sandbox.path("data")});
    auto* view = clerk.window().widget().findChild<QListView*>("listView");
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed().contains("VARENSO.DB"); }, 30'000));
    QModelIndex file;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        if (view->model()->index(row, 0, view->rootIndex()).data() == "VARENSO.DB")
            file = view->model()->index(row, 0, view->rootIndex());
    view->setFocus();
    // Delete acts on the current row, so the database must be current and the view focused for the
    // key to prove anything.
    view->setCurrentIndex(file);
    EXPECT_FALSE(view->model()->flags(file) & Qt::ItemIsEditable);
    // Were it asked whether to delete, the answer would be yes.
    QTimer yes;
    QObject::connect(&yes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    // A message box would run its own event loop inside keyClick(), so a timer has to press its
    // button.
    yes.start(50);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(readFile(database), "banco");
    clerk.press("Cancela");
    EXPECT_EQ(path, std::nullopt);
}

} // namespace
} // namespace varenso
