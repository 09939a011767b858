#pragma once

#include "print/report.h"

#include <QStringList>

namespace varenso {

/// What heads the pages of nearly every report.
struct ReportHeading {
    QString title;
    /// A second line, such as the period.
    QString subtitle;
    /// The agency's name, and then any further lines about it.
    QStringList company;
    /// With the date, the time and the page number. Letters have none.
    bool stamped = true;
};

QImage agencyLogo();

/// The logo, the program's and the agency's name, the stamp and the title, in millimetres. The band grows
/// with whatever a report adds below its `height()`.
Band headingBand(const Report& report, const ReportHeading& heading);

} // namespace varenso
