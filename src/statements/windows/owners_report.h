#pragma once

#include "ui/report/report_run.h"

namespace varenso {

/// The run of a report for the owners, whose messages have icons of their own.
inline ReportSpec ownersReport(QString name, QString pdfName = {}) {
    return {.name = std::move(name),
            .pdfName = std::move(pdfName),
            .questionIcon = Icon::Question,
            .noteIcon = Icon::Exclamation};
}

} // namespace varenso
