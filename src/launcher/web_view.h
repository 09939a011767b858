#pragma once

#include <QUrl>

class QWidget;

// The only part of the launcher that knows the web engine.

namespace varenso {

/// What the web engine needs before its first page.
void prepareWebEngine();

/// The view of the launcher's page, loading `address`. It goes only to web pages; a link that the user
/// follows into a new window, or to write a mail, goes to the desktop, if the desktop may have it. A click
/// on any other scheme does nothing.
QWidget* newBrowser(const QUrl& address);

} // namespace varenso
