#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// The way to the agency's own record.
Task<> Pesquisa_usuarios(Activity& activity);

} // namespace varenso
