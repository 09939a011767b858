/*
 * Shows an HTML page about the program in a window with a browser's tool bar. The page is composed
 * by aboutPage, written to disk, and given to the text browser from memory by loadResource. Typed
 * addresses and clicked links both end in follow, which chooses between the own page, the
 * desktop's browser and a refusal. When the source changes, the address box and the title are
 * brought into line with it.
 */
#include "frame/windows/sobre_o_sistema.h"

#include "base/folders.h"
#include "base/settings.h"
#include "base/text_file.h"
#include "base/version.h"
#include "services/desktop.h"
#include "ui/kit/message_window.h"

#include <QStatusBar>
#include <QTextBrowser>

namespace varenso {
namespace {

// Qt's rich text knows only a subset of CSS, so the scroll bar rules can matter only when the
// written file is opened in a web browser.
constexpr auto pageHead =
    R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN"><html><head>)"
    R"(<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">)"
    "<title>Sobre o Sistema</title><style>"
    "::-webkit-scrollbar {width: 12px} "
    "::-webkit-scrollbar-track {box-shadow: inset 0 0 6px #05B7FF; border-radius: 10px; background: #CBD5D7} "
    "::-webkit-scrollbar-thumb {border-radius: 10px; background: #0000FF; box-shadow: inset 0 0 6px rgba(0,0,0,0.5)} "
    "::-webkit-scrollbar-thumb:hover, ::-webkit-scrollbar-thumb:window-inactive {background: rgba(255,0,0,0.4)} "
    "HTML, BODY {color: black; scrollbar-face-color: #be917c; scrollbar-arrow-color: #62202b; "
    "scrollbar-track-color: #f4eca6; scrollbar-shadow-color: #62202b; scrollbar-highlight-color: #f9dab0; "
    "scrollbar-3dlight-color: #f9dab0; scrollbar-darkshadow-color: #62202b}"
    "</style></head>";

const QStringList advantages{
    "Os dados ficam com a administradora, no seu computador ou na sua rede",
    "Funciona sem conexão com a internet",
    "Várias estações trabalham ao mesmo tempo na mesma base de dados",
    "Cada usuário tem a sua senha e os seus direitos",
    "A base de dados é criptografada, e os cadastros têm trilha de auditoria",
    "Os relatórios podem ser vistos na tela antes de gastar papel",
    "Cobrança, prestação de contas, contas a pagar e DIMOB em um só programa",
};

const QStringList features{
    "Multiempresa. Até 9.999 empresas podem ser cadastradas. Praticamente não há limites.",
    "Feito para o dia a dia de quem administra imóveis",
    "Cadastros completos de locadores, locatários e imóveis",
    "Aviso de término de contrato",
    "Contratos de locação e administração no formato Word integrados ao sistema",
    "Balancete (prestação de contas) detalhado",
    "Boletos (recibos) pré-impressos ou com código de barras",
};

// The text is escaped here, so callers pass it plain. All three values go in with one arg call, so
// a "%1" or "%2" inside the text is not taken for a place to fill.
QString heading(int level, const char* colour, const QString& text) {
    return QString{R"(<h%1><span id="estilo" style="color: %2">%3</span></h%1>)"}.arg(
        QString::number(level), colour, text.toHtmlEscaped());
}

// The title is escaped by heading, but the items are joined as they stand. An item with a literal
// ampersand or angle bracket must therefore be written as HTML. An empty list would still give one
// blank bullet.
QString section(const QString& title, const QStringList& items) {
    return heading(3, "#800000", title) + "<ul><li>" + items.join("</li><li>") + "</li></ul>";
}

QString aboutPage() {
    constexpr auto blue = "#0000ff";
    // When this setting is empty, the support heading is left out altogether.
    const QString support = setting("Author", "Support");
    return QString{pageHead} + R"(<body bgcolor="#ffffcc"><div align="center">)" +
           heading(1, blue, "Varenso-Kvt") + heading(2, blue, "Versão: " + version::text()) +
           (support.isEmpty() ? QString{} : heading(3, blue, "Suporte: " + support)) + "</div>" +
           section("Por que temos sistemas com a melhor relação custo x benefício do mercado ?", advantages) +
           section("Abaixo algumas funcionalidades deste sistema:", features) + "<br><br></body></html>";
}

// The writing, the first address, follow and loadResource all use this one path. The last two
// compare it as text, so a differently spelled path to the same file does not count as the page.
QString pagePath() {
    return programFile("sobreosistema.html");
}

/// Shows the window's own page and nothing else: Settings.ini and its like are not for every operator to
/// read. Web addresses go to the desktop's browser.
class PageBrowser : public QTextBrowser {
public:
    PageBrowser() {
        // Otherwise QTextBrowser would follow a clicked link by itself. With this off it still
        // emits anchorClicked, which leads to follow.
        setOpenLinks(false);
        setMinimumSize(760, 450);
        document()->setDocumentMargin(14);
    }

    /// What the clerk typed in the address box.
    void go(const QString& address) { follow(QUrl::fromUserInput(address, programFolder()), address); }

    // The order of the tests matters: a file URL for Settings.ini is local but not the page, so it
    // falls to the second test and is refused for its scheme, before ShellOpenFile is reached. The
    // messages quote asGiven because the URL may differ from what was typed, for example by an
    // added scheme.
    void follow(const QUrl& url, const QString& asGiven) {
        if (url.isLocalFile() && url.toLocalFile() == pagePath())
            setSource(url);
        else if ((url.scheme() != "http" && url.scheme() != "https") || !isForTheDesktop(url))
            throw Error::refusal("Esta janela mostra apenas a sua própria página, e só endereços da web "
                                 "(http ou https) vão para o navegador.|O endereço foi recusado:|" +
                                     asGiven,
                                 "Aviso");
        else if (!ShellOpenFile(url.toString(QUrl::FullyEncoded)))
            throw Error::refusal("Não foi possível abrir o endereço:|" + asGiven, "Aviso");
    }

private:
    // QTextBrowser calls this for whatever a document needs. Images and style sheets keep the
    // default handling. The own page is composed anew at each load, "Atualizar" included, and its
    // file is not read back.
    QVariant loadResource(int type, const QUrl& url) override {
        if (type != QTextDocument::HtmlResource)
            return QTextBrowser::loadResource(type, url);
        // Our own page shows even where it could not be written.
        if (url.toLocalFile() == pagePath())
            return aboutPage();
        return decodeText(QTextBrowser::loadResource(type, url).toByteArray());
    }
};

// The handlers keep references to browser and address, so both must live until the window's run
// has ended.
void addToolBar(Window& window, PageBrowser& browser, QString& address) {
    const auto go = [&] { browser.go(address); };
    window.button({{}, "go-previous", "Volta"}, [&] { browser.backward(); });
    window.sameLine().button({{}, "go-next", "Para a Frente"}, [&] { browser.forward(); });
    window.sameLine().button({{}, "view-refresh", "Atualizar"}, [&] { browser.reload(); });
    window.sameLine().entry({}, address, "@s255").remembered().width(80).named("?LOC:URL");
    window.setDefault(window.sameLine().button({{}, "go-jump", "Ir"}, go));
    // The first page loads the same way as with the "Ir" button: address starts as pagePath(), so
    // follow takes the setSource branch.
    window.onOpen(go);
}

} // namespace

Task<> SobreOSistema(Activity& activity, Frame& frame) {
    // A failed write, as in a read-only folder, is ignored because the window does not depend on
    // the file.
    std::ignore = co_await failureOf([] { writeLines(pagePath(), {aboutPage()}); });

    QString address = pagePath();
    Window window{activity,
                  {.procedure = "SobreOSistema",
                   .title = "Sobre o Sistema",
                   .resizable = true,
                   .followsEnterAsTab = false,
                   .remembersPosition = false}};
    auto* browser = new PageBrowser;
    addToolBar(window, *browser, address);
    QLabel& loading = window.note("Carregando o formulário. Aguarde...");
    window.add(browser, 1);
    // LOC:MENSAGEM: a line that the window keeps for a word to the clerk, blank as it opens.
    QLabel& message = window.note({});
    message.setObjectName("?LOC:MENSAGEM");
    message.setMinimumWidth(widthFor("@s80", message.fontMetrics()));
    PushButton& leave = window.closeCommand({"&Sair", faces::close.iconName});
    leave.widget().setFocusPolicy(Qt::StrongFocus);
    window.startAt(leave);

    // Runs however the page was reached, so "Volta" updates the address box too. A page without a
    // title shows its file name instead. Tying the connection to the window's context ends it with
    // the window, whose locals the handler refers to.
    QObject::connect(browser, &QTextBrowser::sourceChanged, &window.context(), [&](const QUrl& url) {
        loading.hide();
        address = url.toLocalFile();
        window.setTitle(browser->documentTitle().isEmpty() ? url.fileName() : browser->documentTitle());
    });
    // A link on the page is held to the rule of the address box.
    QObject::connect(browser, &QTextBrowser::anchorClicked, &window.context(),
                     [&window, browser](const QUrl& link) {
                         // A refusal in follow is an exception, which must not pass through Qt's
                         // signal delivery, so the call is posted to the window. The link is
                         // resolved beforehand, while the source is still the page that was
                         // clicked.
                         window.post([browser, url = browser->source().resolved(link)] {
                             browser->follow(url, url.toString());
                         });
                     });
    // Qt sends an empty link when the pointer leaves one, which blanks the status bar again.
    QObject::connect(browser, &QTextBrowser::highlighted, &window.context(),
                     [&frame](const QUrl& link) { frame.statusBar()->showMessage(link.toString()); });
    co_await window.run();
}

} // namespace varenso
