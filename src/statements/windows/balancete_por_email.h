/*
 * Declares the tasks that mail statements to landlords and additional owners.
 */
#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> BalancetePorEmail(Activity& activity);
Task<> BalancetePorEmailAdi(Activity& activity);

} // namespace varenso
