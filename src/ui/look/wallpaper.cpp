#include "ui/look/wallpaper.h"

#include "print/image_file.h"

#include <QCoreApplication>
#include <QPainter>

namespace varenso {

bool Wallpaper::isBlank() const {
    return file_.isEmpty() || (read_->picture && read_->picture->isNull());
}

void Wallpaper::paint(QPainter& painter, const QRect& room, QWidget& widget) const {
    if (isBlank())
        return;
    if (!read_->picture) {
        // A picture from the share may take seconds to draw: the window goes on meanwhile.
        read_->waiting.emplace_back(&widget);
        if (!std::exchange(read_->asked, true))
            loadImageLater(file_, QCoreApplication::instance(), [read = read_](const QImage& image) {
                read->picture = QPixmap::fromImage(image);
                for (const QPointer<QWidget>& waiting : std::exchange(read->waiting, {}))
                    if (waiting)
                        waiting->update();
            });
        return;
    }
    const QPixmap& picture = *read_->picture;
    if (fit_ == Tiled)
        return painter.drawTiledPixmap(room, picture);

    // A photo keeps its proportions, and loses its edges instead.
    const QSize size =
        fit_ == Centred ? picture.size() : picture.size().scaled(room.size(), Qt::KeepAspectRatioByExpanding);
    QPixmap& scaled = read_->scaled;
    if (scaled.size() != size)
        scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QRect place{{}, size};
    place.moveCenter(room.center());
    painter.drawPixmap(place, scaled);
}

} // namespace varenso
