/*
 * Encodes digits or text with Zint, keeps one bit for each module, and turns the bits into
 * rectangles or a picture. Both factories go through the private constructor, which either fills
 * the size and the bits or throws; the symbol that Zint allocated is freed either way. `toImage`
 * paints what `barsIn` returns.
 */
#include "print/bar_code.h"

#include "base/error.h"

#include <QPainter>

#include <zint.h>

#include <memory>

namespace varenso {
namespace {

constexpr int quietModules = 4;
constexpr int qrMediumCorrection = 2;

Error cannotEncode(const QString& reason) {
    return Error::refusal("Não foi possível gerar o código de barras: " + reason);
}

} // namespace

BarCode::BarCode(int symbology, const QByteArray& data) {
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol{ZBarcode_Create(), ZBarcode_Delete};
    symbol->symbology = symbology;
    if (symbology == BARCODE_QRCODE)
        symbol->option_1 = qrMediumCorrection;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    // Codes below ZINT_ERROR are warnings: the symbol is encoded all the same.
    if (ZBarcode_Encode(symbol.get(), bytes, static_cast<int>(data.size())) >= ZINT_ERROR)
        throw cannotEncode(QString::fromLatin1(symbol->errtxt));

    size_ = {symbol->width, symbol->rows};
    dark_.resize(symbol->width * symbol->rows);
    // Zint packs eight modules to a byte, lowest bit first: module 10 of a row is bit 2 of byte 1.
    for (int y = 0; y < symbol->rows; ++y)
        for (int x = 0; x < symbol->width; ++x)
            dark_.setBit(y * symbol->width + x, (symbol->encoded_data[y][x / 8] >> (x % 8)) & 1);
}

BarCode BarCode::interleaved2of5(const QString& digits) {
    // The encoder would put a zero in front, and the bars would say something else than the digits.
    if (digits.size() % 2 != 0)
        throw cannotEncode(digits);
    return {BARCODE_C25INTER, digits.toLatin1()};
}

BarCode BarCode::qr(const QString& text) {
    return {BARCODE_QRCODE, text.toUtf8()};
}

QList<QRectF> BarCode::barsIn(const QRectF& box) const {
    const QSizeF cell{box.width() / size_.width(), box.height() / size_.height()};
    QList<QRectF> bars;
    for (int y = 0; y < size_.height(); ++y) {
        const auto isDark = [&](int x) { return x >= 0 && dark_.testBit(y * size_.width() + x); };
        for (int x = 0; x < size_.width(); ++x) {
            // A dark module after a dark one widens the last bar: dark, dark, light, dark in cells
            // of 2 mm give bars from 0 to 4 and from 6 to 8.
            if (isDark(x) && isDark(x - 1))
                bars.last().adjust(0, 0, cell.width(), 0);
            else if (isDark(x))
                bars << QRectF{{box.left() + x * cell.width(), box.top() + y * cell.height()}, cell};
        }
    }
    return bars;
}

QImage BarCode::toImage(int pixels) const {
    const int modules = size_.width() + 2 * quietModules;
    // Rounded up: a QR code 25 modules wide makes 33 with its quiet zone, so 200 pixels give a
    // scale of 7 and a picture 231 wide.
    const int scale = (pixels + modules - 1) / modules;
    QImage image{modules * scale, modules * scale, QImage::Format_RGB32};
    image.fill(Qt::white);
    QPainter painter{&image};
    painter.scale(scale, scale);
    for (const QRectF& bar : barsIn(QRect{quietModules, quietModules, size_.width(), size_.width()}))
        painter.fillRect(bar, Qt::black);
    painter.end();
    return image;
}

} // namespace varenso
