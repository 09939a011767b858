#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// The photo catalogue of the properties.
Task<> PesquisaCatalogo(Activity& activity);

} // namespace varenso
