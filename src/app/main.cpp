#include "app/start_up.h"
#include "ui/look/look.h"

#include <QApplication>

int main(int argc, char** argv) {
    const QApplication application{argc, argv};
    // Between the folder list, the login and the frame there is a moment without a window.
    QApplication::setQuitOnLastWindowClosed(false);
    varenso::applyLook();

    varenso::Session session;
    session.hooks.halted = [] {
        QMetaObject::invokeMethod(qApp, [] { QApplication::exit(); }, Qt::QueuedConnection);
    };
    session.start(varenso::StartUp);
    return QApplication::exec();
}
