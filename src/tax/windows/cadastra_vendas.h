/*
 * Declares the coroutine that Pesquisa_vendas hands to its browse as the form.
 */
#pragma once

#include "ui/kit/form.h"

namespace varenso {

Task<FormResult> Cadastra_vendas(Activity& activity, FormCall call);

} // namespace varenso
