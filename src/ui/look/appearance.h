#pragma once

#include "ui/kit/session.h"
#include "ui/look/screen_font.h"
#include "ui/look/window_theme.h"

#include <QCoreApplication>

namespace varenso {

/// The theme and the font that windows take as they open.
struct Appearance {
    WindowTheme theme;
    ScreenFont screenFont;
    bool isAttached = false;
};

inline Appearance& appearanceOf(Session& session) {
    return session.remembered<Appearance>();
}

/// Reads the user's choices, and dresses every window of the session from now on.
Task<> startAppearance(Activity& activity);

/// Loads the style file. With "/DebugWindowTheme" among the arguments it says where it looks.
Task<> loadStyle(Activity& activity, QStringList arguments = QCoreApplication::arguments());
/// With the same argument, says what it found out about the screen.
Task<> reportColorDepth(Activity& activity, QStringList arguments = QCoreApplication::arguments());

/// Windows opened from now on are laid out in this font.
void useScreenFont(Session& session, const ScreenFont& chosen);
/// Dresses a window in the theme as it is now.
void ApplyWindow(Window& window);

} // namespace varenso
