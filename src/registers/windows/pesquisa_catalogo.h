#pragma once

#include "ui/session.h"

namespace varenso {

/// The photo catalogue of the properties.
Task<> PesquisaCatalogo(Activity& activity);

} // namespace varenso
