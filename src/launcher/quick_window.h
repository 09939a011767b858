#pragma once

#include <QMainWindow>
#include <QUrl>

#include <functional>

namespace varenso {

/// Makes the widget that shows a web page, without waiting for the page.
using BrowserMaker = std::function<QWidget*(const QUrl&)>;

/// The start menu of the sibling program. Without a browser, or without an address, its page stays empty.
class QUICKWINDOW : public QMainWindow {
public:
    explicit QUICKWINDOW(const BrowserMaker& makeBrowser = {});
};

/// The program's own icon, as opposed to its window's.
QIcon launcherIcon();

} // namespace varenso
