#pragma once

#include <QImage>

#include <functional>

class QIODevice;

namespace varenso {

/// A drawn picture as the picture process hands it over: its size and kind of pixel, then its lines as they
/// lie in memory.
bool writePicture(QIODevice& device, const QImage& picture);

/// Reads what `writePicture` wrote, taking no more memory than `pictureBounds` allows. `more` waits for more
/// bytes to come, and says whether any may.
QImage readPicture(QIODevice& device, const std::function<bool()>& more);

} // namespace varenso
