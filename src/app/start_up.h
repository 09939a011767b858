#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// The whole program: it chooses the data folder, runs the frame on it, and shuts down. However it ends, the
/// session's hook `halted` is called last.
Task<> StartUp(Activity& activity);

} // namespace varenso
