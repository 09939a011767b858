/*
 * Declares the tasks that print balance deliveries for landlords and additional owners.
 */
#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> EntregaDeSaldos(Activity& activity);
Task<> EntregaDeSaldosAdi(Activity& activity);

} // namespace varenso
