/*
 * Gives a session its screen font and window theme, and puts both on windows as they open. The
 * start-up coroutine reads the choices, hooks the opening of windows and then loads the style.
 * Font and theme live in the session's Appearance, which the hook reads afresh each time, so a
 * window takes what is in force when it opens.
 */
#include "ui/look/appearance.h"

#include "base/folders.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"
#include "ui/look/dress.h"

#include <QScreen>

namespace varenso {
namespace {

WindowTheme::Kind themeKindOf(WindowKind kind) {
    switch (kind) {
    case WindowKind::Browse: return WindowTheme::Browse;
    case WindowKind::Form: return WindowTheme::Form;
    case WindowKind::Viewer: return WindowTheme::Viewer;
    case WindowKind::Progress: return WindowTheme::Process;
    case WindowKind::Dialog:
    case WindowKind::Message: return WindowTheme::Window;
    }
    Q_UNREACHABLE();
}

bool asksForDiagnosis(const QStringList& arguments) {
    return arguments.contains("/DebugWindowTheme", Qt::CaseInsensitive);
}

void attach(Session& session) {
    // Tests and sets the flag in one step, so a second call for the same session adds no second
    // hook.
    if (std::exchange(appearanceOf(session).isAttached, true))
        return;
    session.hooks.opening.emplace_back([&session](Window& window) {
        // Its own from now on, so that a later choice leaves it as it was laid out.
        window.widget().setFont(appearanceOf(session).screenFont.font());
        // A window with `themed` off still gets the font above.
        if (window.spec().themed)
            ApplyWindow(window);
    });
}

} // namespace

Task<> startAppearance(Activity& activity) {
    // Font, choice and hook are in place before the first `co_await`, so a window opened while
    // this waits finds them.
    Session& session = activity.session();
    useScreenFont(session, ScreenFont::read());
    appearanceOf(session).theme.readChoice();
    attach(session);
    co_await reportColorDepth(activity);
    co_await loadStyle(activity);
}

Task<> loadStyle(Activity& activity, QStringList arguments) {
    WindowTheme& theme = appearanceOf(activity.session()).theme;
    if (asksForDiagnosis(arguments)) {
        const QStringList findings{"WindowTheme using Stylefile - " + theme.styleFile,
                                   "The current path is set to " + programFolder(),
                                   "The Graphics path is set to " + stylesFolder};
        // Shown one after another; the style loads only once the last has been awaited.
        for (const QString& finding : findings)
            co_await tell(activity, finding, {}, Icon::None);
    }
    theme.LoadStyle();
}

Task<> reportColorDepth(Activity& activity, QStringList arguments) {
    if (!asksForDiagnosis(arguments))
        co_return;
    // A depth of 8 gives a palette of 256; 32 gives 0, and a ColorRes capped at 24.
    const int bits = QGuiApplication::primaryScreen()->depth();
    co_await stop(activity, QString{"Color Depth = %1 planes = 1 bits = %2 SizePallette = %3 ColorRes = %4"}
                                .arg(appearanceOf(activity.session()).theme.colorDepth())
                                .arg(bits)
                                .arg(bits <= 8 ? 1 << bits : 0)
                                .arg(std::min(bits, 24)));
}

void useScreenFont(Session& session, const ScreenFont& chosen) {
    appearanceOf(session).screenFont = chosen;
    QApplication::setFont(chosen.font());
}

void ApplyWindow(Window& window) {
    const Appearance& appearance = appearanceOf(window.activity().session());
    dress(window.widget(), appearance.theme.of(themeKindOf(window.spec().kind)),
          appearance.screenFont.textColour());
    window.framed().update();
}

} // namespace varenso
