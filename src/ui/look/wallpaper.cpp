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

    if (fit_ == Centred) {
        QRect place{{}, picture.size()};
        place.moveCenter(room.center());
        return painter.drawPixmap(place, picture);
    }
    if (room.isEmpty())
        return;
    // A photo keeps its proportions, and loses its edges instead. Only the middle part that covers the room
    // is scaled, so that a picture of odd proportions never grows past the room on the window thread.
    QPixmap& scaled = read_->scaled;
    if (scaled.size() != room.size()) {
        QRect covering{{}, room.size().scaled(picture.size(), Qt::KeepAspectRatio)};
        covering.moveCenter(picture.rect().center());
        scaled = picture.copy(covering).scaled(room.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter.drawPixmap(room.topLeft(), scaled);
}

} // namespace varenso
