#pragma once

#include "base/date.h"
#include "ui/kit/action.h"

class QWidget;

namespace varenso {

class Activity;

/// The month calendar, below `anchor` when there is one. It opens on `date`, or on today when that is blank,
/// and gives that day back when it is cancelled.
Task<Date> PickDate(Activity& activity, Date date, QWidget* anchor);

} // namespace varenso
