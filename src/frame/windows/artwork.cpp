/*
 * Loads drawings from the program folder, as an icon and as a centred label no smaller than the
 * size asked for.
 */
#include "frame/windows/artwork.h"

#include "base/folders.h"

#include <QLabel>

namespace varenso {

QIcon logo() {
    return QIcon{programFile("varenso.svg")};
}

QLabel* artwork(const QString& fileName, QSize size) {
    auto* label = new QLabel;
    label->setPixmap(QIcon{programFile(fileName)}.pixmap(size));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(size);
    return label;
}

} // namespace varenso
