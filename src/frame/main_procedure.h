#pragma once

#include "frame/frame.h"

namespace varenso {

/// The working day on an open data folder: the login, the frame, and the closing with its backup reminder.
Task<> Main(Activity& activity, CommandTable commands);

/// Another operator takes the frame over. It closes on one who has no right to it.
Task<> changeOperator(Activity& activity, Frame& frame);

/// Starts the program that a setting of section "Programs" names, or says that it cannot.
Procedure outsideProgram(QString key);

} // namespace varenso
