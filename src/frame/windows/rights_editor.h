#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// A supervisor says what each operator may do in an area. `names` are those of its rights, from bit 0 up.
Task<> RightsEditor(Activity& activity, QString area, QStringList names);

} // namespace varenso
