#pragma once

#include "ui/session.h"

namespace varenso {

Task<> BalancetePorEmail(Activity& activity);
Task<> BalancetePorEmailAdi(Activity& activity);

} // namespace varenso
