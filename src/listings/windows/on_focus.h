#pragma once

#include "ui/kit/window.h"

namespace varenso {

/// Runs when the user comes to a control by key or click, and not on returning from a lookup. It
/// runs inside the event, so a handler that may wait or throw calls `Window::perform`.
void onFocus(Control& control, std::function<void()> handler);

/// The entry goes back to this value whenever the user comes to it.
void resetOnFocus(Entry& entry, int value);

} // namespace varenso
