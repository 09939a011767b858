#pragma once

#include "ui/kit/form.h"

namespace varenso {

/// The agency's record: its company data, slip texts, bank agreement, options and mail account.
Task<FormResult> Cadastra_usuarios(Activity& activity, FormCall call);

} // namespace varenso
