#pragma once

#include <QString>

namespace varenso {

class Frame;

/// Gives a frame that is about to open its themes, wallpaper, title texts and tray icon.
void restoreFrameLook(Frame& frame);
/// Dresses the frame again, after another theme was chosen.
void dressFrame(Frame& frame);

/// Each user's own switch for the window themes, which the frame obeys as it opens. A user who has never
/// switched them on in "Temas" has the plain look.
void storeThemeSwitch(bool on);

/// The user's own picture for the frame; blank for the theme's.
QString ownWallpaper();
void storeOwnWallpaper(const QString& file);

} // namespace varenso
