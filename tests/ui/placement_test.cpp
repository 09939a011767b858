/*
 * Checks that a frame is moved and shrunk until the monitors cover it, and that an MDI window's
 * place survives a save and a restore. The first test works on bare rectangles; the others save
 * one window of a live area and restore into a fresh one under the same section name.
 */
#include "base/ini_file.h"
#include "support/sandbox.h"
#include "ui/memory/placement.h"
#include "ui/memory/window_memory.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace varenso {
namespace {

TEST(Placement, AWindowEndsUpWhollyOnTheMonitors) {
    const QList<QRect> monitors{{0, 0, 1000, 700}, {1000, 0, 800, 600}};
    // The frame at 760, 100 spans both monitors and stays, as together they cover it. At 760, 500
    // it would reach down to 800, so it moves to 1000 - 400 = 600 and 700 - 300 = 400.
    const std::pair<QRect, QRect> cases[] = {
        {{10, 10, 400, 300}, {10, 10, 400, 300}},     {{760, 100, 400, 300}, {760, 100, 400, 300}},
        {{760, 500, 400, 300}, {600, 400, 400, 300}}, {{-50, 15, 400, 300}, {0, 0, 400, 300}},
        {{3000, 100, 400, 300}, {1000, 0, 400, 300}}, {{1100, 50, 900, 300}, {1000, 50, 800, 300}},
    };
    for (const auto& [frame, expected] : cases)
        EXPECT_EQ(placedOnMonitors(frame, 20, monitors), expected) << frame.x();
}

class WindowMemory : public testing::Test {
protected:
    WindowMemory() {
        area.resize(800, 600);
        area.show();
    }

    QMdiSubWindow& newWindow() {
        QMdiSubWindow* window = area.addSubWindow(new QWidget);
        window->resize(300, 200);
        return *window;
    }

    Sandbox sandbox;
    QMdiArea area;
};

TEST_F(WindowMemory, AWindowReopensWhereItStoodButInsideTheArea) {
    QMdiSubWindow& first = newWindow();
    EXPECT_FALSE(RestoreWindowPosition(first, "Pesquisa"));
    first.setGeometry(700, 40, 350, 900);
    SaveWindowPosition(first, "Pesquisa");

    QMdiSubWindow& second = newWindow();
    EXPECT_TRUE(RestoreWindowPosition(second, "Pesquisa"));
    second.show();
    EXPECT_EQ(second.geometry(), first.geometry());
    // Restoring gives back the raw geometry; this call fits it, cutting the height of 900 to the
    // viewport's.
    keepVisible(second);
    EXPECT_EQ(second.geometry(), QRect(area.viewport()->width() - 350, 0, 350, area.viewport()->height()));

    QMdiSubWindow& fixed = newWindow();
    fixed.setFixedSize(300, 200);
    // The section still holds the first window's size, so this save has to take it out.
    SaveWindowPosition(fixed, "Pesquisa");
    EXPECT_EQ(IniFile{"./varenso.INI"}.keys("Pesquisa"),
              (QStringList{"Maximize", "Minimize", "XPos", "YPos"}));
}

TEST_F(WindowMemory, MaximizedIsRememberedAndMinimizedIsNot) {
    for (const bool maximized : {true, false}) {
        QMdiSubWindow& first = newWindow();
        maximized ? first.showMaximized() : first.showMinimized();
        // The second pass finds the section marked maximized by the first, and saving a minimized
        // window must clear that.
        SaveWindowPosition(first, "Pesquisa");
        delete &first;

        QMdiSubWindow& second = newWindow();
        RestoreWindowPosition(second, "Pesquisa");
        second.show();
        EXPECT_EQ(second.isMaximized(), maximized);
        EXPECT_FALSE(second.isMinimized());
        EXPECT_EQ(second.size(), maximized ? area.viewport()->size() : QSize(300, 200));
        second.showNormal();
        EXPECT_EQ(second.size(), QSize(300, 200));
        delete &second;
    }
}

} // namespace
} // namespace varenso
