#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace varenso {

/// A picture behind a window. One that cannot be read shows nothing.
class Wallpaper {
public:
    /// The numbers are those of the style files.
    enum Fit { Filling, Centred, Tiled };

    Wallpaper() = default;
    /// The file is named as for `programFile`, and is read when it is first painted. Copies share what was
    /// read.
    Wallpaper(QString file, Fit fit) : file_{std::move(file)}, fit_{fit} {}

    const QString& file() const { return file_; }
    /// Known to show nothing: it names no file, or one that gave no picture. A picture on its way is not
    /// blank.
    bool isBlank() const;
    /// A picture that is still on its way is asked for, and `widget` painted again when it has come.
    void paint(QPainter& painter, const QRect& room, QWidget& widget) const;

private:
    struct Read {
        /// Empty while the picture is on its way.
        std::optional<QPixmap> picture;
        bool asked = false;
        std::vector<QPointer<QWidget>> waiting;
        QPixmap scaled;
    };

    QString file_;
    Fit fit_ = Filling;
    std::shared_ptr<Read> read_ = std::make_shared<Read>();
};

} // namespace varenso
