#pragma once

#include "base/date.h"

namespace varenso {

/// The criteria of the reports on some properties between two dates.
struct ImoveisNoPeriodo {
    Range<int> imoveis;
    Range<Date> periodo;
};

} // namespace varenso
