#include "frame/windows/gradient_background.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <tuple>

namespace varenso {
namespace {

/// From light at the top to the window's own colour at the foot, to be stretched over the window.
QImage gradient() {
    constexpr QSize size{16, 256};
    const QColor foot = QGuiApplication::palette().color(QPalette::Window);
    QLinearGradient shade{0, 0, 0, static_cast<qreal>(size.height())};
    shade.setColorAt(0, foot.lighter(120));
    shade.setColorAt(1, foot);
    QImage image{size, QImage::Format_RGB32};
    QPainter{&image}.fillRect(image.rect(), shade);
    return image;
}

} // namespace

GradientBackgroundClass::GradientBackgroundClass() : file_{QDir::temp().filePath("BcrXXXXXX.bmp")} {
    if (!file_.open())
        return;
    // Where the system can, a temporary file is born without a name, and takes one when it is asked for it.
    std::ignore = file_.fileName();
    gradient().save(&file_, "BMP");
    file_.close();
}

} // namespace varenso
