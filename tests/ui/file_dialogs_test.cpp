#include "support/window_test.h"
#include "ui/kit/file_dialogs.h"

#include <QListView>
#include <QTest>

namespace varenso {
namespace {

using namespace testing;

class FileDialogsTest : public WindowTest {
protected:
    template <class Dialog, class... Arguments>
    Clerk& open(Dialog dialog, Arguments... arguments) {
        return clerk.start(
            [=, this](Activity& activity) -> Task<> { path = co_await dialog(activity, arguments...); });
    }

    QStringList listed() const {
        const auto* view = clerk.window().widget().findChild<QListView*>("listView");
        QStringList names;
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == QStringList{"A.BMP", "b.jpg"}; }, 30'000));

    clerk.chooseFile("d.bmp").answer("não encontrado").chooseFile("a.bmp");
    EXPECT_EQ(path, sandbox.path("user/A.BMP"));
    open(chooseFileToOpen, FileRequest{"Foto"}).key(Qt::Key_Escape);
    EXPECT_EQ(path, std::nullopt);
}

TEST_F(FileDialogsTest, AsksBeforeReplacingAndChoosesFolders) {
    writeFile(sandbox.path("program/mapa.PDF"), "x");
    open(chooseFileToSave, FileRequest{"Gravar", "PDF|*.PDF|All|*.*", "mapa"});
    clerk.press("Salvar").answer("mapa.PDF já existe", "Não").chooseFile("outro");
    EXPECT_EQ(path, sandbox.path("program/outro.PDF"));

    open(chooseFolder, "Pasta", "")
        .chooseFile("nenhuma")
        .answer("não encontrada")
        .chooseFile(sandbox.path("user"));
    EXPECT_EQ(path, sandbox.path("user"));
}

} // namespace
} // namespace varenso
