/*
 * Builds the launcher's main window: a column of command buttons on the left, a web page on the
 * right, and a drawn backdrop behind both. The buttons are described as Command values, each
 * carrying the closure that a click runs, so a new menu entry needs only a new row in menu().
 * Addresses come from the "Launcher" settings and are read while the window is being built, so a
 * later change of a setting does not reach a window that is already open.
 */
#include "launcher/quick_window.h"

#include "base/settings.h"
#include "services/desktop.h"
#include "ui/look/look.h"

#include <QBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>

/// A static library's resources need a reference to be linked in, and the macro must be outside any
/// namespace.
static QString picture(const QString& name) {
    Q_INIT_RESOURCE(launcher);
    return ":/launcher/" + name;
}

namespace varenso {
namespace {

// One button as data. The tip is used both as tooltip and as the text in the status bar, and may
// be empty.
struct Command {
    QString text;
    const char* icon;
    QString tip;
    std::function<void()> action;
};

/// A page of the address that a setting holds; empty when the setting is.
QUrl page(const QString& key, const QString& path = {}) {
    // One slash is dropped when the path brings its own: "host/" with "/Rede.html" gives
    // "host/Rede.html", not "host//Rede.html". Without a path the address is used as it was typed.
    QString address = setting("Launcher", key);
    if (!path.isEmpty() && address.endsWith(u'/'))
        address.chop(1);
    return address.isEmpty() ? QUrl{} : QUrl::fromUserInput(address + path);
}

// The launcher says nothing about what cannot be opened or started.
auto opens(const QString& fileOrAddress) {
    // The text is captured by value, because the click comes long after the argument is gone.
    return [fileOrAddress] { ShellOpenFile(fileOrAddress); };
}

// The result of the start is discarded on purpose, so a program that does not start leaves the
// menu as it was.
auto starts(const QString& command) {
    return [command] { std::ignore = startProgram(command); };
}

std::vector<Command> menu() {
    return {
        {"Acesso ao Sistema", "go-next", "Chama o programa para utilização", starts("QUILMET.EXE")},
        {"Manual do Sistema", "help-contents", "Explicações detalhadas sobre o programa",
         opens("QUILMETS.CHM")},
        {"Vídeos aula", "media-playback-start", "Diversos vídeos explicativos das rotinas do sistema",
         opens(page("Videos").toString())},
        {"Opinião", "document-edit",
         "Dê a sua opinião sobre o sistema. Nos ajude a melhorar nossos programas.", opens("Opiniao.txt")},
        {"Informações", "help-about", "Informações que você deveria saber", opens("Info.txt")},
        {"Instalar em Rede", "network-connect", "Como instalar nossos programas em rede",
         opens(page("Site", "/Rede.html").toString())},
    };
}

QPushButton* newButton(const Command& command) {
    // The blank keeps the text off the icon.
    auto* button = new QPushButton{icon(command.icon), u' ' + command.text};
    button->setToolTip(command.tip);
    button->setStatusTip(command.tip);
    button->setAutoDefault(true); // Enter presses it
    button->setIconSize({22, 22});
    button->setStyleSheet("QPushButton { text-align: left; padding: 9px 24px 9px 14px; }");
    // Qt keeps its own copy of the action, so the Command may be a temporary. With the button as
    // context, the connection ends when the button is destroyed.
    QObject::connect(button, &QPushButton::clicked, button, command.action);
    return button;
}

QLabel* newCaption(const QString& text, double scale) {
    auto* label = new QLabel{text};
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet("color: white");
    return label;
}

// The frame is returned without a parent, and the caller's layout takes ownership of it. Its
// minimum size keeps the space for the page even when no browser is put inside.
QWidget* newPage(const BrowserMaker& makeBrowser) {
    auto* frame = new QFrame;
    frame->setBackgroundRole(QPalette::Base);
    frame->setAutoFillBackground(true);
    frame->setMinimumSize(420, 280);
    auto* layout = new QVBoxLayout{frame};
    layout->setContentsMargins({});
    // An empty maker must not be called, since an empty std::function throws; the test for it
    // comes first.
    if (const QUrl address = page("Site", "/menu_anuncio.php"); makeBrowser && !address.isEmpty())
        layout->addWidget(makeBrowser(address));
    return frame;
}

// Paints an SVG over the whole widget and keeps the rendered image, so that ordinary repaints do
// not render it again.
class Backdrop : public QWidget {
    void paintEvent(QPaintEvent*) override {
        // The image is kept in device pixels to stay sharp on scaled screens: a widget of 780 x
        // 500 at ratio 2 needs 1560 x 1000. It is rendered again when the size or the ratio
        // changes.
        if (const QSize pixels = size() * devicePixelRatio(); picture_.size() != pixels) {
            QImageReader reader{picture("fundo_menu.svg")};
            reader.setScaledSize(pixels);
            picture_ = reader.read();
        }
        QPainter{this}.drawImage(rect(), picture_);
    }

    QImage picture_;
};

} // namespace

QUICKWINDOW::QUICKWINDOW(const BrowserMaker& makeBrowser) {
    setWindowTitle("Quilmet - Kvt");
    setWindowIcon(QIcon{picture("menu_quilmet.svg")});
    setCentralWidget(new Backdrop);
    statusBar()->setSizeGripEnabled(false);

    auto* grid = new QGridLayout{centralWidget()};
    grid->setContentsMargins(24, 20, 24, 20);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(12);
    // Column 1 and row 1 take all the spare room, so enlarging the window enlarges the page while
    // the buttons keep their width.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    grid->addLayout(buttons, 1, 0);
    for (const Command& command : menu())
        buttons->addWidget(newButton(command));
    buttons->addStretch();
    // The first menu entry gets the focus, so Enter starts the system straight away. This relies
    // on menu() not being empty and on the stretch being added after the buttons.
    buttons->itemAt(0)->widget()->setFocus();

    // Capturing `this` is sound because the button becomes a child of the window and cannot
    // outlive it.
    const Command exit{"Saída", "application-exit", {}, [this] { close(); }};
    const Command site{setting("Launcher", "SiteText"), "globe", {}, opens(page("Site").toString())};
    grid->addWidget(newButton(exit), 2, 0);
    grid->addWidget(newButton(site), 2, 1, Qt::AlignRight);
    grid->addWidget(newCaption("Quilmet", 2.2), 0, 0);
    grid->addWidget(newCaption("Notificação ...", 1.1), 0, 1, Qt::AlignBottom);
    grid->addWidget(newPage(makeBrowser), 1, 1);
    resize(780, 500);
}

QIcon launcherIcon() {
    return QIcon{picture("kvt_logo.svg")};
}

} // namespace varenso
