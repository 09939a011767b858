#pragma once

#include <QPixmap>

#include <optional>

class QPainter;

namespace varenso {

/// A picture behind a window. One that cannot be read shows nothing.
class Wallpaper {
public:
    /// The numbers are those of the style files.
    enum Fit { Filling, Centred, Tiled };

    Wallpaper() = default;
    /// The file is named as for `programFile`, and is read when it is first needed.
    Wallpaper(QString file, Fit fit) : file_{std::move(file)}, fit_{fit} {}

    const QString& file() const { return file_; }
    bool isBlank() const { return picture().isNull(); }
    void paint(QPainter& painter, const QRect& room) const;

private:
    const QPixmap& picture() const;

    QString file_;
    Fit fit_ = Filling;
    mutable std::optional<QPixmap> picture_;
    mutable QPixmap scaled_;
};

} // namespace varenso
