/*
 * Drives the whole program through a scripted clerk and judges its look mostly by single pixels of
 * grabbed widgets. The fixture writes the data path, opens a session and logs in; `restart` drops
 * clerk and session and logs in again, so a look that is still there afterwards must have come
 * from what was stored. The tests choose style files, menu themes, wallpapers and fonts, or write
 * the settings directly, and then compare colours, sizes and INI entries. A few of them test the
 * checking helpers themselves.
 */
#include "app/start_up.h"
#include "base/folders.h"
#include "base/ini_file.h"
#include "clerk/clerk.h"
#include "clerk/clipping.h"
#include "frame/display_mode.h"
#include "frame/frame.h"
#include "frame/tray_icon.h"
#include "print/image_file.h"
#include "support/data_test.h"
#include "support/pictures.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"
#include "ui/look/appearance.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>

#include <sys/resource.h>

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Ne;

namespace varenso {
namespace {

// Renders the widget afresh and reads one point in the widget's own coordinates, as "#rrggbb". A
// point outside the image gives an invalid colour, which Qt names "#000000", so it would pass for
// black.
std::string colourAt(QWidget& widget, QPoint point) {
    return widget.grab().toImage().pixelColor(point).name().toStdString();
}

/// The colours just above a control, from the nearest line outwards, as its window shows them.
std::vector<std::string> linesAbove(QWidget& control) {
    // The lines lie outside the control, so its own grab would not hold them; the window's does.
    QWidget& window = *control.window();
    const QImage shown = window.grab().toImage();
    std::vector<std::string> lines;
    // A control at (100, 50) in its window is read at (120, 49) and then (120, 48), so the first
    // element is the line that touches the control.
    for (int above = 1; above <= 2; ++above)
        lines.push_back(shown.pixelColor(control.mapTo(&window, QPoint{20, -above})).name().toStdString());
    return lines;
}

// Reads halfway across and four pixels from the bottom, clear of the box at the edge: a widget of
// 200 by 24 is read at (100, 20).
std::string fillOf(QWidget& widget) {
    return colourAt(widget, {widget.width() / 2, widget.height() - 4});
}

/// A window with an entry in each state.
Task<> Entries(Activity& activity) {
    QString free, required, readOnly;
    ParameterWindow window{activity, {"Entries", "Entradas"}};
    // The order matters: `entryFills` lists the fills in it, and the tests take the first entry
    // for the one with the focus.
    window.entry("Primeira:", free);
    window.entry("Livre:", free);
    window.entry("Exigida:", required).required();
    // Read-only and required at once, which shows that the read-only fill wins: "#ffddee" in the
    // plain look, not the "#ffff8e" of a required entry.
    window.entry("Fixa:", readOnly).readOnly().required();
    co_await window.accepted();
}

/// Two long texts on one line, and a number.
Task<> ShownTexts(Activity& activity) {
    ParameterWindow window{activity, {"ShownTexts", "Textos"}};
    window.display("Endereço do imóvel:", [] { return QString{"Travessa do Comércio, 909, ap. 704"}; });
    window.sameLine().display("Nome do locador:", [] { return QString{"Sebastião Ribeiro Macedo"}; });
    window.display("Contratos:", [] { return 1234567; }, "@n9");
    co_await window.accepted();
}

/// The real program, which can be ended and started again with nothing left in memory.
class Looks : public DataTest {
protected:
    // The settings must be in place before `restart`, which already starts the program.
    Looks() {
        IniFile{"./VARENSO.INI"}.apply(IniChanges{}
                                           .set("Preserved", "GLO:DefaultPath", sandbox.path("data"))
                                           .set("Preserved", "GLO:SetDefaultPath", 1));
        restart();
    }
    // The font belongs to the whole application, so without this a test that enlarges it would
    // pass it on to the next one.
    ~Looks() override { QApplication::setFont(designFont()); }

    /// `meanwhile` as `Clerk::meanwhile` has it, from the start on.
    void restart(std::function<bool()> when = {}, std::function<void()> meanwhile = {}) {
        // The clerk works on the session, so it goes before `emplace` destroys the old session and
        // builds a new one.
        clerk.reset();
        session.emplace();
        // Puts the font back as a new process would have it; a larger one after this can only come
        // from the stored settings.
        QApplication::setFont(designFont());
        clerk.emplace(*session);
        // Set before the start, so that it can also act while the program is still starting.
        if (when)
            clerk->meanwhile(std::move(when), std::move(meanwhile));
        clerk->start(StartUp).fill("Login", "VYX").fill("Senha", "VYX").press("Sim");
        // A fixed size keeps sampled points and window sizes comparable from one start to the
        // next.
        frame().resize(1600, 900);
        clerk->settle();
    }
    Frame& frame() { return *static_cast<Frame*>(session->area->window()); }
    Clerk& command(const QString& name) {
        frame().start(name);
        return clerk->settle();
    }
    // Leaves the theme window open: `windowColour` right after it reads that window, and a test
    // can press its other buttons or leave with "Cancela".
    void chooseTheme(const QString& file) {
        command("Temas").press("1-Seleciona um tema").chooseFile(sandbox.path("ESTILOS/" + file));
    }

    std::string windowColour() { return colourAt(clerk->window().widget(), {3, 3}); }
    std::string deskColour() { return colourAt(*frame().area().viewport(), {3, 300}); }
    std::vector<std::string> entryFills() {
        std::vector<std::string> fills;
        // Controls that are not entries are passed over, so the list has one fill for each entry,
        // in window order.
        for (const auto& control : clerk->window().controls())
            if (dynamic_cast<Entry*>(control.get()))
                fills.push_back(fillOf(control->widget()));
        return fills;
    }

    // Declared before the clerk, so that it is destroyed after it.
    std::optional<Session> session;
    std::optional<Clerk> clerk;
};

} // namespace

// A restart alone must neither change the desk nor write "Estilo". Once the themes are switched on
// and the program is started again, both the desk and the entries must differ from the plain look.
TEST_F(Looks, AUserWhoNeverSwitchedThemesOnHasThePlainLook) {
    const std::vector<std::string> plainEntries{"#ffffff", "#ffffff", "#ffff8e", "#ffddee"};
    const std::string plainDesk = deskColour();
    clerk->start(Entries);
    EXPECT_EQ(entryFills(), plainEntries);
    clerk->press("Não");
    restart();
    EXPECT_FALSE(IniFile{"varensos.INI"}.has("Temas", "Estilo")) << "only the theme chooser writes it";
    EXPECT_EQ(deskColour(), plainDesk);

    command("Temas").press("3-Ativa o tema selecionado").press("Sim");
    EXPECT_EQ(IniFile{"varensos.INI"}.number("Temas", "Estilo"), 1);
    restart();
    EXPECT_NE(deskColour(), plainDesk);
    clerk->start(Entries);
    EXPECT_NE(entryFills(), plainEntries);
}

TEST_F(Looks, AThemeShowsAtOnceAndSurvivesARestart) {
    // The style file is chosen from another folder; the comparison below shows that this does not
    // move the program's current folder.
    const QString folder = QDir::currentPath();
    const std::string firstDesk = deskColour();
    clerk->start(Entries);
    chooseTheme("Areia.Sty");
    EXPECT_EQ(windowColour(), "#f7f3ec");
    const std::string sandyDesk = deskColour();
    EXPECT_NE(sandyDesk, firstDesk);
    EXPECT_EQ(QDir::currentPath(), folder);
    // This window was opened before the theme was chosen, so it still has the plain "#f3f5f7";
    // opened anew after the restart it has the theme's "#f7f3ec".
    clerk->press("Cancela").switchTo("Entries");
    EXPECT_EQ(windowColour(), "#f3f5f7") << "an open window keeps its theme";

    restart();
    clerk->start(Entries);
    EXPECT_EQ(windowColour(), "#f7f3ec");
    EXPECT_THAT(linesAbove(clerk->window().controls().front()->widget()), ElementsAre("#c0c0c0", "#000000"))
        << "the same mark in every look";
    // The theme leaves the two free entries white and changes just the required and the read-only
    // fill.
    EXPECT_THAT(entryFills(), ElementsAre("#ffffff", "#ffffff", "#fff9df", "#f4efe6"));
    clerk->press("Não");
    EXPECT_EQ(deskColour(), sandyDesk);
}

TEST_F(Looks, WithoutAThemeEntriesHaveThePlainColours) {
    chooseTheme("Areia.Sty");
    clerk->press("2-Desativa o tema selecionado");
    EXPECT_EQ(windowColour(), "#f3f5f7");

    restart();
    clerk->start(Entries);
    EXPECT_THAT(entryFills(), ElementsAre("#ffffff", "#ffffff", "#ffff8e", "#ffddee"));
    QWidget& first = clerk->window().controls().front()->widget();
    EXPECT_THAT(linesAbove(first), ElementsAre("#c0c0c0", "#000000"));
    EXPECT_EQ(colourAt(first, {20, 0}), "#808080") << "the entry keeps its own box";
    // The mark follows the focus: after Tab neither line above the first entry is black, and the
    // grey and black pair stands above the second.
    clerk->key(Qt::Key_Tab);
    EXPECT_THAT(linesAbove(first), Each(Ne("#000000")));
    EXPECT_THAT(linesAbove(clerk->window().controls().at(1)->widget()), ElementsAre("#c0c0c0", "#000000"));

    command("Temas").press("3-Ativa o tema selecionado");
    EXPECT_EQ(windowColour(), "#f7f3ec");
    // Takes away just the switch, not the choice of theme. Without it the theme counts as off, so
    // the window is "#f3f5f7" again after the restart.
    IniFile{"varensos.INI"}.remove("Temas", "Estilo");
    restart();
    command("Temas");
    EXPECT_EQ(windowColour(), "#f3f5f7") << "the user's own switch counts too";
}

TEST_F(Looks, AGarbledStyleFileGivesTheDefaults) {
    // The length is given because the second byte is a NUL, at which a plain C string would end.
    const QByteArray noise{"\xFF\0[[\x01=\n", 7};
    // Colours are numbers with red in the lowest byte, so 255 is "#ff0000" and 65280 is "#00ff00".
    // "azul" is no number and leaves the window at "#c0c0c0", and a read-only colour of 0 leaves
    // the plain "#ffddee". The wallpaper names the style file itself, which is no picture.
    writeFile(sandbox.path("ESTILOS/Ruim.Sty"),
              "[Basic3 Window]\nBackGroundColor=azul\nEntryColor=255\nSelectedEntryColor=65280\n"
              "RequiredEntryColor=2147483661\nReadOnlyColor=0\nWallPaper=Ruim.Sty\nCoolButtons=1\n"
              "CoolButton=nenhum.bmp\n[Basic3 Frame]\nWallPaper=Ruim.Sty\n[Style]\nListBorderWidth=99999\n" +
                  noise);
    chooseTheme("Ruim.Sty");
    restart();
    clerk->start(Entries);
    EXPECT_EQ(windowColour(), "#c0c0c0");
    EXPECT_THAT(entryFills(), ElementsAre("#00ff00", "#ff0000", "#2f6fb3", "#ffddee"));
    // A window with a list must still show its texts whole, despite the border width of 99999.
    command("PesquisaBancos");
    EXPECT_THAT(clippedTexts(clerk->window().widget()), IsEmpty());
}

TEST_F(Looks, EntriesOfALookThatDisablesThemKeepTheirOwnFrameInItsColours) {
    for (const bool disabled : {false, true}) {
        const QString file = disabled ? "SemCaixa.Sty" : "ComCaixa.Sty";
        IniFile{"../ESTILOS/" + file}.apply(IniChanges{}
                                                .set("Basic3 Window", "EntryColor", 65280)
                                                .set("Basic3 Window", "GridColor", 255)
                                                .set("Basic3 Window", "DisableEntries", disabled ? 1 : 0));
        chooseTheme(file);
        restart();
        clerk->start(Entries);
        QWidget& second = clerk->window().controls().at(1)->widget();
        EXPECT_EQ(fillOf(second), "#00ff00") << disabled;
        // Compares a test with a flag: the top row of the entry must be the grid colour, red, when
        // entries are not disabled, and anything but red when they are. The fill is green both
        // times.
        EXPECT_EQ(colourAt(second, {20, 0}) == "#ff0000", !disabled) << "the look's own box";
        clerk->press("Não");
    }
}

TEST_F(Looks, ThemesLeaveMessagesAndProcessesAloneButTheAuditsMaintenance) {
    chooseTheme("Areia.Sty");
    restart();
    clerk->start([](Activity& activity) -> Task<> { co_await MessageWindow(activity, {.text = "Aviso"}); });
    EXPECT_EQ(windowColour(), "#f3f5f7") << "a message";
    clerk->press("Ok");

    std::vector<std::string> processes;
    // A progress window closes by itself when its work is done, so its colour is taken in the
    // closing hook; the kind keeps other windows out of the list.
    session->hooks.closing.emplace_back([&](Window& window) {
        if (window.spec().kind == WindowKind::Progress)
            processes.push_back(colourAt(window.widget(), {3, 3}));
    });
    for (const bool themed : {false, true})
        clerk->start([themed](Activity& activity) -> Task<> {
            co_await runProcess(activity, {.text = "Aguarde.", .procedure = "CleanAudit", .themed = themed},
                                [](Store&, Progress&) {});
        });
    clerk->settle();
    // In the order of the loop: the process that is not themed stays plain, and the themed one
    // differs.
    EXPECT_THAT(processes, ElementsAre("#f3f5f7", Ne("#f3f5f7")));
}

TEST_F(Looks, PicturesOfAStyleLieBesideIt) {
    // `ASSERT_TRUE` returns from the lambda alone, which must therefore return void; the test goes
    // on after a failed save.
    const auto picture = [&](const QString& name, Qt::GlobalColor colour) {
        QPixmap square{8, 8};
        square.fill(colour);
        ASSERT_TRUE(square.save(sandbox.path("ESTILOS/" + name)));
    };
    picture("papel.png", Qt::green);
    picture("xpbutton100.bmp", Qt::red);
    picture("foco.bmp", Qt::blue);
    picture("mao.bmp", Qt::yellow);
    // The names differ on purpose from the files saved above: "PAPEL.PNG" must find papel.png,
    // "xpbutton.bmp" must find xpbutton100.bmp, and the cursor is given by a path with
    // backslashes.
    IniFile{R"(..\ESTILOS\Fotos.Sty)"}.apply(
        IniChanges{}
            .set("Basic2 Window", "WallPaper", "PAPEL.PNG")
            .set("Basic2 Window", "ButtonCursor", R"(..\ESTILOS\mao.bmp)")
            .set("Basic2 Window", "WallPaperType", 2)
            .set("Basic2 Window", "CoolButtons", 1)
            .set("Basic2 Window", "CoolButton", "xpbutton.bmp")
            .set("Basic2 Window", "CoolButtonSelected", "foco.bmp"));
    // This test pairs a "ColorDepth" of 2 with sections named "Basic2", while the others leave it
    // unset and write "Basic3".
    IniFile{"WIN.INI"}.set("WindowTheme", "ColorDepth", 2);
    chooseTheme("Fotos.Sty");
    restart();

    clerk->start(Entries);
    const auto buttons = clerk->window().widget().findChildren<QPushButton*>();
    EXPECT_EQ(windowColour(), "#00ff00");
    // The first button is the one that Enter would press, so it has the selected picture, blue;
    // the second has the ordinary red one.
    EXPECT_EQ(colourAt(*buttons.at(0), {2, 2}), "#0000ff");
    EXPECT_EQ(colourAt(*buttons.at(1), {2, 2}), "#ff0000");
    EXPECT_EQ(buttons.at(0)->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(buttons.at(0)->cursor().pixmap().toImage().pixelColor(2, 2), QColor{Qt::yellow});

    // With this option, loading a style reports its steps in messages, answered here in their
    // order; the last names the style's own folder as the one for pictures.
    clerk->start(loadStyle, QStringList{"/DebugWindowtheme"}).answer("Fotos.Sty").answer("current path");
    clerk->answer(R"(The Graphics path is set to ..\ESTILOS)");
}

TEST_F(Looks, AStyleFileOrPictureThatIsNoFileIsNone) {
    // Opening a pipe that nobody writes to blocks, and reading an endless device never finishes.
    // Unless both are turned down before they are read, this test hangs instead of failing.
    makePipe(sandbox.path("ESTILOS/cano.bmp"));
    linkToEndlessDevice(sandbox.path("ESTILOS/zero.bmp"));
    IniFile{R"(..\ESTILOS\Canos.Sty)"}.apply(
        IniChanges{}
            .set("Basic3 Window", "BackGroundColor", 65280)
            .set("Basic3 Window", "CoolButtons", 1)
            .set("Basic3 Window", "CoolButton", "cano.bmp")
            .set("Basic3 Window", "CoolButtonSelected", "zero.bmp")
            .set("Basic3 Window", "ButtonCursor", R"(..\ESTILOS\cano.bmp)"));
    chooseTheme("Canos.Sty");
    clerk->start(Entries);
    EXPECT_EQ(windowColour(), "#00ff00");
    // Every button paints, the one that Enter would press with the other picture.
    for (QPushButton* button : clerk->window().widget().findChildren<QPushButton*>()) {
        // Grabbing makes the button paint, which is when a picture would be needed.
        button->grab();
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    }
    clerk->press("Não");

    // The style file is read at every start.
    QFile::remove(sandbox.path("ESTILOS/Canos.Sty"));
    // The pipe takes the very name that the settings still point to, so the next start meets it
    // without any choice by the user. The old file had to go first, since a pipe cannot be made
    // over an existing name.
    makePipe(sandbox.path("ESTILOS/Canos.Sty"));
    restart();
    clerk->start(Entries);
    // The same default as for a garbled style; the green that the style gave before is gone.
    EXPECT_EQ(windowColour(), "#c0c0c0");
}

TEST_F(Looks, TheMenuThemeAndTheWallpaperSurviveARestart) {
    // Five pixels from the right end of the bar, away from the menus at its left. The check that
    // follows makes sure that the colour expected later is not there from the outset.
    const auto barColour = [&] { return colourAt(*frame().menuBar(), {frame().width() - 5, 5}); };
    EXPECT_NE(barColour(), "#d4d0c8");
    frame().action("MenuTheme:WINDOWS2K")->trigger();
    EXPECT_EQ(IniFile{R"(\MENUTHEME.INI)"}.text("MenuTheme", "Theme"), "WINDOWS2K");

    QPixmap photo{30, 20};
    photo.fill(Qt::magenta);
    ASSERT_TRUE(photo.save(sandbox.path("user/foto.png")));
    const std::string themeDesk = deskColour();
    command("MeuPapelParede").pressBeside("Imagem").chooseFile(sandbox.path("user/foto.png"));
    // Leaving with "Cancela" drops the tick but not the image, which shows only from the next
    // start: the desk is unchanged here and "#ff00ff" after the restart.
    clerk->tick("Volta o Papel de Parede Anterior ?").press("Cancela");
    EXPECT_EQ(deskColour(), themeDesk);

    restart();
    EXPECT_EQ(barColour(), "#d4d0c8");
    EXPECT_EQ(deskColour(), "#ff00ff");
    command("MeuPapelParede")
        .tick("Volta o Papel de Parede Anterior ?")
        .press("OK")
        .answer("entrar outra vez");
    restart();
    EXPECT_EQ(deskColour(), themeDesk);

    // Goes over every action of the frame; those that are not menu themes pass by the first half
    // of the condition.
    for (const QAction* action : frame().findChildren<QAction*>())
        EXPECT_TRUE(!action->objectName().startsWith("MenuTheme:") || action->isEnabled());
}

TEST_F(Looks, AWallpaperSlowToDrawNeverHoldsTheFrame) {
    const std::string themeDesk = deskColour();
    // Minutes of drawing.
    writeFile(sandbox.path("user/lenta.wmf"), wordyWmf(2000));
    IniFile{"WALLPAPER.INI"}.set("WallPaper", "Vare", sandbox.path("user/lenta.wmf"));
    // A count taken beforehand, as it may already include images drawn by earlier tests in the
    // same process.
    const int drawn = imagesDrawn();
    bool answered = false;
    // The first function picks the moment, while the wallpaper is still being drawn, and the
    // second then uses the menu.
    restart([] { return imagesPending() > 0; },
            [&] {
                frame().action("MenuTheme:WINDOWS2K")->trigger();
                // Read after the command has run: if the frame had waited for the drawing, nothing
                // would be pending any more. It also stays false if that moment never came.
                answered = imagesPending() > 0;
            });
    EXPECT_TRUE(answered);
    EXPECT_EQ(IniFile{R"(\MENUTHEME.INI)"}.text("MenuTheme", "Theme"), "WINDOWS2K");
    // Given up at its bound, it leaves the theme's wallpaper, and is not drawn again at the next start.
    EXPECT_EQ(deskColour(), themeDesk);
    restart();
    EXPECT_EQ(deskColour(), themeDesk);
    // One drawing over two starts: the first gave up on the file, and the second did not try it
    // again.
    EXPECT_EQ(imagesDrawn(), drawn + 1);
}

TEST_F(Looks, AWallpaperOfOddProportionsShowsItsMiddleAndNeverGrowsPastTheDesk) {
    // A strip of 40 by 24,000 points, red in its middle and blue elsewhere: covering the desk whole, it would
    // grow to gigabytes.
    QImage strip{40, 24000, QImage::Format_RGB32};
    strip.fill(Qt::blue);
    // Rows 11800 to 12199, 400 of them around the middle at 12000. Widened from 40 to about 1600
    // points, the strip grows 40 times and the red band to 16,000 rows, so a desk that shows the
    // middle is red from top to bottom.
    for (int y = 11800; y < 12200; ++y)
        for (int x = 0; x < strip.width(); ++x)
            strip.setPixel(x, y, qRgb(255, 0, 0));
    ASSERT_TRUE(strip.save(sandbox.path("user/faixa.png")));
    IniFile{"WALLPAPER.INI"}.set("WallPaper", "Vare", sandbox.path("user/faixa.png"));
    // `ru_maxrss` is a peak that never falls, so the difference is how far `restart` raised it.
    // The bound, 256 << 10, is 262,144 KB or 256 MB.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    restart();
    EXPECT_EQ(deskColour(), "#ff0000");
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // In KB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256 << 10);
}

TEST_F(Looks, ANoteOnAFieldSurvivesARestart) {
    // Ctrl+F12 opens the note for writing and F12 shows it. The marks typed before the word must
    // come back as its format, red and bold, not as text.
    command("Gera_cobranca").focus("Até").key(Qt::CTRL | Qt::Key_F12).type("<cr><fb>Atenção").press("OK");
    restart();
    command("Gera_cobranca").focus("Até").key(Qt::Key_F12);
    const auto* balloon = clerk->window().widget().findChild<QTextEdit*>();
    ASSERT_TRUE(balloon);
    // `find` leaves the cursor at the end of the word, and `charFormat` gives the format of the
    // character before it. If the word is missing the cursor is null and the checks below fail.
    const QTextCharFormat look = balloon->document()->find("Atenção").charFormat();
    EXPECT_EQ(look.foreground().color().name(), "#ff0000");
    EXPECT_EQ(look.fontWeight(), QFont::Bold);
}

TEST_F(Looks, ALargerFontEnlargesTheWindowsOpenedAfterIt) {
    // Opens the window anew each time and closes it again, so that each size is that of the font
    // in force at the call.
    const auto sizeOf = [&](const QString& procedure) {
        const QSize size = command(procedure).window().framed().size();
        EXPECT_THAT(clippedTexts(clerk->window().widget()), IsEmpty());
        clerk->closeWindow();
        return size;
    };
    const QSize designed = sizeOf("PesquisaBancos");
    // Stays open while the font changes, to show below that its label keeps the font it was opened
    // with.
    const QWidget& older = clerk->start(Entries).window().widget();

    // The first round is cancelled and must store nothing; the second goes through.
    command("Fontes").press("Seleciona uma Fonte").answer("A tela seguinte").press("Cancela");
    EXPECT_FALSE(IniFile{"./varenso.INI"}.has("", "FontSize"));
    clerk->press("Seleciona uma Fonte")
        .answer("A tela seguinte")
        .fill("Tamanho", "14")
        .tick("Itálico")
        .press("OK");
    EXPECT_EQ(clerk->window().widget().font().pointSize(), 14);
    EXPECT_EQ(older.findChild<QLabel*>()->font(), designFont());
    // The italic flag, 0x1000, is added to the regular weight of 400: 4096 + 400 = 4496.
    EXPECT_EQ(IniFile{"./varenso.INI"}.number("", "FontStyle"), 0x1000 + 400);
    const QSize enlarged = sizeOf("PesquisaBancos");
    EXPECT_GT(enlarged.width(), designed.width() * 1.3);

    restart();
    EXPECT_EQ(sizeOf("PesquisaBancos"), enlarged);
    // Switching the choice off takes effect without a restart: the next window has its designed
    // size, and choosing a font is answered with a message.
    command("Fontes").press("Desativa Seleção de Fontes").answer("Desativada !");
    clerk->press("Seleciona uma Fonte").answer("Clique no botão").press("OK");
    EXPECT_EQ(sizeOf("PesquisaBancos"), designed);
}

// Tests the checker itself: the other tests expect no clipped texts, which means something only if
// a label squeezed to 10 pixels is reported.
TEST_F(Looks, AWindowThatIsTooSmallHasClippedTexts) {
    QWidget& window = clerk->start(Entries).window().widget();
    EXPECT_THAT(clippedTexts(window), IsEmpty());
    window.findChild<QLabel*>()->setFixedWidth(10);
    EXPECT_THAT(clippedTexts(window).join(u' ').toStdString(), HasSubstr("Primeira"));
}

TEST_F(Looks, OnASmallScreenShownTextsGiveUpWidthAndNumbersKeepTheirs) {
    clerk->start(ShownTexts);
    const QSize roomy = clerk->window().framed().size();
    clerk->press("Não");
    // A window that took 1000 pixels now gets a frame of 800, so it has to shrink to fit.
    frame().resize(roomy.width() * 4 / 5, 600);
    clerk->settle().start(ShownTexts);
    EXPECT_EQ(beyondItsRoom(clerk->window().framed(), {}), "");
    EXPECT_LT(clerk->window().framed().width(), roomy.width());
    EXPECT_THAT(clippedTexts(clerk->window().widget()), IsEmpty());

    // Forced back to its roomy size, the window must be reported, which shows that the empty
    // answer above was a real result.
    clerk->window().framed().setFixedSize(roomy);
    EXPECT_THAT(beyondItsRoom(clerk->window().framed(), {}).toStdString(), HasSubstr("the window takes"));
}

TEST_F(Looks, AWindowTallerThanItsAreaScrollsItsControlsAndKeepsItsButtonsInSight) {
    clerk->start(Entries);
    const int tall = clerk->window().framed().height();
    EXPECT_EQ(clerk->window().widget().findChild<QScrollArea*>(), nullptr);
    clerk->press("Não");
    // The frame less its viewport is what bars and borders take; to that comes nine tenths of the
    // window's height. With a frame of 900, a viewport of 840 and a window of 400, the frame
    // becomes 420 and the viewport 360.
    frame().resize(frame().width(), frame().height() - frame().area().viewport()->height() + tall * 9 / 10);
    clerk->settle().start(Entries);

    QWidget& framed = clerk->window().framed();
    EXPECT_EQ(beyondItsRoom(framed, {}), "");
    ASSERT_NE(clerk->window().widget().findChild<QScrollArea*>(), nullptr);
    // The lower edge of each button, in the window's coordinates, must not pass the window's
    // height; the buttons must not scroll away with the entries.
    for (const QPushButton* button : clerk->window().widget().findChildren<QPushButton*>())
        EXPECT_LE(button->mapTo(&framed, QPoint{0, button->height()}).y(), framed.height())
            << button->text().toStdString();
    EXPECT_THAT(clippedTexts(clerk->window().widget()), IsEmpty());
}

TEST_F(Looks, WithoutATrayTheFrameIsNeverHidden) {
    // The test holds only where there is no tray, so it stops at once on a desktop that has one.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    const auto choices = frame().findChild<QSystemTrayIcon*>()->contextMenu()->actions();
    // The menu's entries are taken by position: the second must leave the frame visible, and the
    // third must lead to the backup reminder.
    choices.at(1)->trigger();
    EXPECT_TRUE(frame().isVisible());
    choices.at(2)->trigger();
    EXPECT_EQ(clerk->settle().procedure(), "Avisa_backup");
}

TEST_F(Looks, ADisplayThatCannotBeSwitchedIsReported) {
    // The first size is accepted without a message and the second is reported. The report must not
    // ask whether to go on, and "Ok" must end it.
    EXPECT_EQ(clerk->start(MudaResolucaoVideo, QSize{800, 600}).message(), "");
    const QString message = clerk->start(MudaResolucaoVideo, QSize{640, 480}).message();
    EXPECT_TRUE(message.contains("Mude a resolução nas configurações de tela")) << message.toStdString();
    EXPECT_FALSE(message.contains("Continua?"));
    EXPECT_EQ(clerk->press("Ok").message(), "");
}

} // namespace varenso
