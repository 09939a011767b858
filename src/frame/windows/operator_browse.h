#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// A supervisor's list of the operators, with its form.
Task<> OperatorBrowse(Activity& activity);

} // namespace varenso
