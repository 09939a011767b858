#pragma once

#include <QIcon>

class QLabel;

namespace varenso {

/// The program's icon.
QIcon logo();

/// A drawing that ships in the program folder, sharp on any screen.
QLabel* artwork(const QString& fileName, QSize size);

} // namespace varenso
