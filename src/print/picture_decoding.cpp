#include "print/picture_decoding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

#include <Magick++.h>

#include <mutex>

namespace varenso {
namespace {

constexpr qint64 bytesPerPixel = 4;
constexpr qint64 boundBytes = qint64{pictureBounds::megabytes} << 20;

/// The kinds that the photo choosers offer and Qt cannot read, told by their first bytes. The other library
/// is held to these, so that a file's bytes never choose one of its many other readers.
const char* otherKind(const QByteArray& bytes) {
    const auto startsWith = [&bytes](QByteArrayView head) { return bytes.startsWith(head); };
    // The maker byte, a version that exists and run-length or no encoding.
    if (bytes.size() > 128 && bytes[0] == 0x0A && QByteArrayView{"\0\2\3\4\5", 5}.contains(bytes[1]) &&
        (bytes[2] == 0 || bytes[2] == 1))
        return "PCX";
    // A metafile with or without the header that places it on the page.
    if (startsWith("\xD7\xCD\xC6\x9A") || startsWith({"\1\0\11\0\0\3", 6}) ||
        startsWith({"\2\0\11\0\0\3", 6}))
        return "WMF";
    return nullptr;
}

/// Starts the other library once, held to the bound in bytes: a header of a few bytes may declare a picture
/// of gigabytes. Its own pixels are wider than a picture's four bytes, and none go to files. Its own signal
/// handlers would take crashes and Ctrl+C from the program. Its own font map names files that Debian no
/// longer installs, so that no metafile holding text could be read: the map in the program's "magick" folder
/// is found before it.
void startOtherLibrary() {
    static std::once_flag started;
    std::call_once(started, [] {
        QByteArray folders =
            QFile::encodeName(QDir{QCoreApplication::applicationDirPath()}.filePath("magick"));
        if (const QByteArray others = qgetenv("MAGICK_CONFIGURE_PATH"); !others.isEmpty())
            folders += ':' + others;
        qputenv("MAGICK_CONFIGURE_PATH", folders);
        MagickLib::InitializeMagickEx(nullptr, MAGICK_OPT_NO_SIGNAL_HANDER, nullptr);
        const qint64 pixels = boundBytes / bytesPerPixel;
        MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, pixels);
        MagickLib::SetMagickResourceLimit(MagickLib::WidthResource, std::numeric_limits<qint16>::max());
        MagickLib::SetMagickResourceLimit(MagickLib::HeightResource, std::numeric_limits<qint16>::max());
        MagickLib::SetMagickResourceLimit(MagickLib::MemoryResource,
                                          pixels * static_cast<qint64>(sizeof(MagickLib::PixelPacket)));
        MagickLib::SetMagickResourceLimit(MagickLib::MapResource, 0);
        MagickLib::SetMagickResourceLimit(MagickLib::DiskResource, 0);
        MagickLib::SetMagickResourceLimit(MagickLib::ReadResource, pictureBounds::fileBytes);
    });
}

QImage readOtherKind(const QByteArray& bytes, const char* kind) {
    startOtherLibrary();
    try {
        const Magick::Blob blob{bytes.constData(), static_cast<std::size_t>(bytes.size())};
        Magick::Image picture;
        picture.quiet(true);
        picture.magick(kind);
        // The size that the header declares, refused before a pixel is drawn, as Qt's readers refuse it.
        picture.ping(blob);
        if (static_cast<double>(picture.columns()) * static_cast<double>(picture.rows()) * bytesPerPixel >
            static_cast<double>(boundBytes))
            return {};
        picture.read(blob);
        QImage image{static_cast<int>(picture.columns()), static_cast<int>(picture.rows()),
                     QImage::Format_RGBA8888};
        if (image.isNull())
            return {};
        picture.write(0, 0, picture.columns(), picture.rows(), "RGBA", Magick::CharPixel, image.bits());
        return image;
    } catch (const Magick::Exception&) {
        return {};
    }
}

} // namespace

QImage decodePicture(const QByteArray& bytes) {
    if (bytes.size() > pictureBounds::fileBytes)
        return {};
    QImageReader::setAllocationLimit(pictureBounds::megabytes);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader{&buffer};
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    if (reader.canRead())
        return reader.read();
    const char* kind = otherKind(bytes);
    return kind ? readOtherKind(bytes, kind) : QImage{};
}

} // namespace varenso
