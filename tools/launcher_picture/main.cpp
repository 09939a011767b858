#include "launcher/quick_window.h"
#include "ui/look/look.h"

#include <QApplication>

#include <iostream>

/// Saves a picture of the launcher's window, as it opens off line.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: launcher_picture FILE.png\n";
        return EXIT_FAILURE;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application{argc, argv};
    varenso::applyLook();
    varenso::QUICKWINDOW window;
    return window.grab().save(QApplication::arguments()[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
