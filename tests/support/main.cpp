/*
 * Runs the tests within one QApplication that needs no display, with the program's look applied
 * first.
 */
#include "ui/look/look.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    const QTemporaryDir runtimeFolder;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A folder already set is kept; the temporary one lasts until main returns.
    qputenv("XDG_RUNTIME_DIR", qEnvironmentVariable("XDG_RUNTIME_DIR", runtimeFolder.path()).toLocal8Bit());
    testing::InitGoogleMock(&argc, argv);
    // For the launcher's web view.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application{argc, argv};
    varenso::applyLook();
    return RUN_ALL_TESTS();
}
