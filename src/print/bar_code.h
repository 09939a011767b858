#pragma once

#include <QBitArray>
#include <QImage>
#include <QList>
#include <QRectF>

namespace varenso {

/// The dark and light modules of a bar code, without its quiet zone. What cannot be encoded throws.
class BarCode {
public:
    BarCode() = default;

    /// Takes an even number of digits. The 44 of a bank slip make 405 modules, to be printed 103 mm wide.
    static BarCode interleaved2of5(const QString& digits);
    static BarCode qr(const QString& text);

    bool isNull() const { return dark_.isEmpty(); }
    /// Each stretch of dark modules in a row, when the code fills `box`.
    QList<QRectF> barsIn(const QRectF& box) const;
    /// A square picture with its quiet zone, for a mail. Modules are whole pixels, so it is at least `pixels`
    /// wide.
    QImage toImage(int pixels) const;

private:
    BarCode(int symbology, const QByteArray& data);

    /// In modules. A linear code is one module high.
    QSize size_;
    QBitArray dark_;
};

} // namespace varenso
