#pragma once

#include "ui/kit/session.h"

class QMenu;

namespace varenso {

/// What help calls the control that holds a widget: "IMO:CEP". Namesakes are numbered, "Até#2". Anything that
/// is no control stands for the window, as does its "Ajuda" button, and is called "Help".
QString helpNameOf(const Window& window, const QWidget& widget);

/// The tip from "varensos.tip". A control that has none there gives its tool tip, or else the window's tip.
QString helpTipOf(const Window& window, const QWidget& widget);
Task<> showHelpTip(Window& window, QWidget& widget);

/// Ends a pop-up menu with the item that asks for a widget's tip.
void addWhatIsThis(QMenu& menu, Window& window, QWidget& widget);
/// Gives that item to a right click on any control that has no menu of its own.
void offerTipsOnRightClick(Window& window);

} // namespace varenso
