#pragma once

#include <QImage>
#include <QString>

namespace varenso {

/// A picture file, named from the program folder and turned upright as its camera recorded it; PCX and WMF
/// files too, which the choosers offer beside the kinds that Qt reads. It is null,
/// and prints and shows as nothing, when it is missing, cannot be read or is no regular file: a pipe or a
/// device would keep the window that shows it waiting for ever.
QImage loadImage(const QString& name);

} // namespace varenso
