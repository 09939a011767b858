#pragma once

#include "base/picture.h"

#include <QFile>

namespace varenso {

/// A value as a CSV field. A text picture quotes it whole, a number picture leaves it bare, and only any
/// other picture really formats it. Under the first two a date is its day number.
QString csvField(const Value& value, const Picture& picture);

/// A comma-separated file in code page 1252. Every failure throws an `Error` that is ready to be shown.
class CsvFile {
public:
    /// Replaces any file of that name, and refuses what is not a file.
    explicit CsvFile(const QString& path);

    /// After a failure no part of the line is in the file, so it can be added again.
    void addLine(const QStringList& fields);
    void close();

private:
    [[nodiscard]] QString lastFailure() const;

    QFile file_;
};

} // namespace varenso
