#include "ui/look/wallpaper.h"

#include "print/image_file.h"

#include <QPainter>

namespace varenso {

const QPixmap& Wallpaper::picture() const {
    if (!picture_ && !file_.isEmpty())
        picture_ = QPixmap::fromImage(loadImage(file_));
    return picture_ ? *picture_ : picture_.emplace();
}

void Wallpaper::paint(QPainter& painter, const QRect& room) const {
    if (isBlank())
        return;
    if (fit_ == Tiled)
        return painter.drawTiledPixmap(room, picture());

    // A photo keeps its proportions, and loses its edges instead.
    const QSize size = fit_ == Centred ? picture().size()
                                       : picture().size().scaled(room.size(), Qt::KeepAspectRatioByExpanding);
    if (scaled_.size() != size)
        scaled_ = picture().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QRect place{{}, size};
    place.moveCenter(room.center());
    painter.drawPixmap(place, scaled_);
}

} // namespace varenso
