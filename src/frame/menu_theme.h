#pragma once

#include <QStringList>

namespace varenso {

class Frame;

/// The names that `ApplyMenuTheme` knows. The frame has a command "MenuTheme:<name>" for each.
QStringList menuThemeNames();

/// Colours the frame's menus, and stores the name for the next start. Case does not matter; "OFF" and a blank
/// name leave the menus plain, and an unknown one gives the first theme.
void ApplyMenuTheme(Frame& frame, const QString& name);

/// Colours the menus by the stored name.
void restoreMenuTheme(Frame& frame);

} // namespace varenso
