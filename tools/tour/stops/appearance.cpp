/*
 * Takes pictures of the program's looks and walks through the windows that change them. Estilos
 * loads each style file in turn and photographs the same four windows under it, then once more
 * with no theme. EstilosDeMenu draws the menu bar and an open menu under each menu theme into the
 * cells of a single sheet. The last two tests only step through the font and wallpaper windows.
 */
#include "base/folders.h"
#include "frame/menu_theme.h"
#include "tour/tour.h"
#include "ui/look/window_theme.h"

#include <QMdiArea>
#include <QMenuBar>

namespace varenso {

/// One picture of the frame for each theme, with a browse, a form and a dialog side by side.
TEST_F(Tour, Estilos) {
    open("Temas").press("Sim");
    // The windows' own pictures are to be in the default theme.
    photographsWindows = false;
    frame->resize(1700, 1120);
    // Moves whichever window the clerk is at, so each call must directly follow the opening of its
    // window.
    const auto place = [&](int x, int y) { clerk.window().framed().move(x, y); };
    const auto showWindows = [&](const QString& theme) {
        open("PesquisaImoveis");
        place(660, 480);
        clerk.press("F4 Altera");
        place(810, 545);
        open("Gera_cobranca");
        place(1060, 180);
        open("PesquisaLocatarios");
        place(20, 112);
        // Brings this window back to the front, since the one opened last would otherwise be the
        // active one in the picture.
        clerk.switchTo("Gera_cobranca");
        EXPECT_TRUE(frame->grab().save(output("windows/Estilo." + theme + ".png"), nullptr, 80));
        // Closes everything from the newest window back, so that the next theme starts from an
        // empty frame.
        while (!session.windows().empty())
            clerk.switchTo(session.windows().back()->procedure()).closeWindow();
    };

    const QFileInfoList styles = QDir{programFile(stylesFolder)}.entryInfoList({"*.Sty"});
    // Without this, a folder with no styles would skip the loop and still pass with the picture of
    // no theme.
    ASSERT_FALSE(styles.isEmpty());
    for (const QFileInfo& style : styles) {
        open("Temas").press("1-Seleciona um tema").chooseFile(style.filePath()).press("Sim");
        showWindows(style.baseName());
    }
    open("Temas").press("2-Desativa o tema selecionado").press("Sim");
    showWindows("Nenhum");
}

/// All menu themes in one picture.
TEST_F(Tour, EstilosDeMenu) {
    constexpr int columns = 5;
    constexpr QSize cell{300, 170};
    const QStringList names = menuThemeNames();
    // Whole rows plus one for the remainder: 12 names in 5 columns need 12 / 5 + 1 = 3 rows.
    QPixmap sheet{columns * cell.width(), static_cast<int>(names.size() / columns + 1) * cell.height()};
    sheet.fill();
    QPainter painter{&sheet};
    QMenu* menu = frame->menuBar()->actions().constLast()->menu();
    menu->setActiveAction(menu->actions().at(1));
    for (int index = 0; index < names.size(); ++index) {
        open("MenuTheme:" + names[index]);
        // Index 7 is column 2 of row 1, which puts its corner at (600, 170).
        const QPoint corner{index % columns * cell.width(), index / columns * cell.height()};
        // Cuts a wide bar or a long menu off at 290 by 160, leaving 10 pixels between neighbouring
        // cells.
        painter.setClipRect(QRect{corner, cell - QSize{10, 10}});
        const QPixmap bar = frame->menuBar()->grab();
        painter.drawPixmap(corner, bar);
        // The menu is never popped up here, so it has to be given the size that suits the new
        // theme before it is grabbed.
        menu->adjustSize();
        painter.drawPixmap(corner + QPoint{0, bar.height()}, menu->grab());
    }
    EXPECT_TRUE(sheet.save(output("windows/EstilosDeMenu.png")));
}

TEST_F(Tour, Fontes) {
    open("Fontes").press("Seleciona uma Fonte").answer("A tela seguinte");
    clerk.choose("Cor", "Azul-marinho").press("Cancela").press("OK");
}

TEST_F(Tour, MeuPapelParede) {
    open("MeuPapelParede")
        .fill("Imagem", "/home/ana/Imagens/praia.jpg")
        .press("OK")
        .answer("entrar outra vez");
}

} // namespace varenso
