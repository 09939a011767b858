#pragma once

#include "ui/form.h"

namespace varenso {

Task<FormResult> Cadastra_vendas(Activity& activity, FormCall call);

} // namespace varenso
