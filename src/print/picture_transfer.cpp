#include "print/picture_transfer.h"

#include "print/picture_decoding.h"

#include <QIODevice>

#include <array>
#include <cstring>

namespace varenso {
namespace {

constexpr std::array<char, 4> mark{'V', 'P', 'I', 'C'};

struct Header {
    std::array<char, 4> mark;
    qint32 width;
    qint32 height;
    qint32 format;
};

/// Pictures travel in one of two kinds of pixel, so that the other side need not know the many others.
QImage::Format carriedFormat(const QImage& picture) {
    return picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

bool readFully(QIODevice& device, char* data, qint64 size, const std::function<bool()>& more) {
    for (qint64 got = 0; got < size;) {
        if (device.bytesAvailable() == 0 && !more())
            return false;
        const qint64 read = device.read(data + got, size - got);
        if (read < 0)
            return false;
        got += read;
    }
    return true;
}

} // namespace

bool writePicture(QIODevice& device, const QImage& picture) {
    const QImage carried = picture.convertToFormat(carriedFormat(picture));
    const Header header{mark, carried.width(), carried.height(), carried.format()};
    if (device.write(reinterpret_cast<const char*>(&header), sizeof header) != sizeof header)
        return false;
    const qint64 size = carried.sizeInBytes();
    return device.write(reinterpret_cast<const char*>(carried.constBits()), size) == size;
}

QImage readPicture(QIODevice& device, const std::function<bool()>& more) {
    Header header{};
    if (!readFully(device, reinterpret_cast<char*>(&header), sizeof header, more) || header.mark != mark)
        return {};
    const auto format = static_cast<QImage::Format>(header.format);
    if (header.width <= 0 || header.height <= 0 ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        qint64{header.width} * header.height * 4 > qint64{pictureBounds::megabytes} << 20)
        return {};
    QImage picture{header.width, header.height, format};
    if (picture.isNull() ||
        !readFully(device, reinterpret_cast<char*>(picture.bits()), picture.sizeInBytes(), more))
        return {};
    return picture;
}

} // namespace varenso
