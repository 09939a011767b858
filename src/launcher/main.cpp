/*
 * Prepares the web engine and the look, then hands over to runLauncher, whose result becomes the
 * exit code.
 */
#include "launcher/launcher.h"
#include "launcher/web_view.h"
#include "ui/look/look.h"

#include <QApplication>

int main(int argc, char** argv) {
    varenso::prepareWebEngine();
    // Qt requires this attribute to be set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application{argc, argv};
    varenso::applyLook();
    return varenso::runLauncher(varenso::newBrowser);
}
