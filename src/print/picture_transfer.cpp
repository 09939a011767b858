/*
 * Carries a picture between processes as a raw header followed by its pixels. `writePicture` first
 * converts to a kind of pixel that the other side accepts. `readPicture` checks the header before
 * it takes memory for the pixels, then fills them through `readFully`. A failure shows in the
 * result: false, or a null picture.
 */
#include "print/picture_transfer.h"

#include "print/picture_decoding.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <cstring>

namespace varenso {
namespace {

constexpr std::array<char, 4> mark{'V', 'P', 'I', 'C'};

// Sent as it lies in memory: four members of four bytes, with no padding. Both sides must agree on
// it and on the byte order.
struct Header {
    std::array<char, 4> mark;
    qint32 width;
    qint32 height;
    qint32 format;
};

/// Pictures travel in one of the kinds of pixel of four bytes that the readers give, so that the other side
/// need not know the many others, and a large picture is not copied on its way.
constexpr std::array carried{QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                             QImage::Format_RGBA8888};

bool isCarried(QImage::Format format) {
    return std::ranges::find(carried, format) != carried.end();
}

bool readFully(QIODevice& device, char* data, qint64 size, const std::function<bool()>& more) {
    for (qint64 got = 0; got < size;) {
        // `more` is asked when nothing is buffered, so bytes that have already come are read
        // without waiting.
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
    const QImage sent = isCarried(picture.format())
                            ? picture
                            : picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                                : QImage::Format_RGB32);
    const Header header{mark, sent.width(), sent.height(), sent.format()};
    if (device.write(reinterpret_cast<const char*>(&header), sizeof header) != sizeof header)
        return false;
    // Pixels of four bytes need no padding at the end of a line, so this is width times height
    // times 4, as the reader reckons.
    const qint64 size = sent.sizeInBytes();
    return device.write(reinterpret_cast<const char*>(sent.constBits()), size) == size;
}

QImage readPicture(QIODevice& device, const std::function<bool()>& more) {
    Header header{};
    if (!readFully(device, reinterpret_cast<char*>(&header), sizeof header, more) || header.mark != mark)
        return {};
    const auto format = static_cast<QImage::Format>(header.format);
    // A picture of 8192 by 4096 takes exactly 128 MiB and still passes.
    if (header.width <= 0 || header.height <= 0 || !isCarried(format) ||
        qint64{header.width} * header.height * 4 > qint64{pictureBounds::megabytes} << 20)
        return {};
    QImage picture{header.width, header.height, format};
    // A picture cut short is dropped whole, since the rest of its memory was not set.
    if (picture.isNull() ||
        !readFully(device, reinterpret_cast<char*>(picture.bits()), picture.sizeInBytes(), more))
        return {};
    return picture;
}

} // namespace varenso
