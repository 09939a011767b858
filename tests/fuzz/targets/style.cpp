// A style file, as a theme loads it for windows of every kind.

#include "fuzz/target.h"
#include "ui/look/window_theme.h"

#include <QFile>
#include <QTemporaryDir>

VARENSO_FUZZ_TARGET(style) {
    using namespace varenso;
    // One folder serves the whole run; WriteOnly empties the file, so nothing of the previous
    // input stays behind.
    static const QTemporaryDir folder;
    WindowTheme theme;
    theme.styleFile = folder.filePath("Style.Ini");
    QFile file{theme.styleFile};
    if (!file.open(QIODevice::WriteOnly) || file.write(input.data(), input.size()) != input.size())
        abort();
    // Closing flushes the buffered bytes, which have to be on disk before the theme loads the file
    // by its path.
    file.close();
    theme.Init();
    theme.LoadStyle();
    for (const auto kind : {WindowTheme::Browse, WindowTheme::Form, WindowTheme::Frame, WindowTheme::Window,
                            WindowTheme::Process, WindowTheme::Viewer, WindowTheme::ToolBar})
        theme.of(kind);
}
