#pragma once

#include "ui/look/window_theme.h"

class QWidget;

namespace varenso {

/// Gives a window or tool bar a theme's colours and wallpaper, in place of any it had. It keeps them whatever
/// is chosen later. A text for which the theme has no colour takes `textColour`, if that is valid.
void dress(QWidget& root, KindStyle style, const QColor& textColour = {});

/// What the window around a widget was dressed in. `FlatStyle` paints by it.
const KindStyle& dressOf(const QWidget* widget);

} // namespace varenso
