// A picture file from the share, drawn as the picture process draws it, and handed over as that process hands
// it to the program. Whatever the bytes, the drawing ends within the time that the program waits for it: a
// picture that takes longer is stopped at every showing and never seen, which is a finding too.

#include "fuzz/target.h"
#include "print/picture_decoding.h"
#include "print/picture_transfer.h"

#include <QBuffer>
#include <QElapsedTimer>

VARENSO_FUZZ_TARGET(image_file) {
    using namespace varenso;
    QElapsedTimer clock;
    clock.start();
    const QImage picture = decodePicture(input.toByteArray());
    fuzz::expect(std::chrono::milliseconds{clock.elapsed()} <= pictureBounds::time,
                 QString{"a picture of %1 bytes took %2 ms to draw"}.arg(input.size()).arg(clock.elapsed()));
    if (picture.isNull())
        return;
    fuzz::expect(picture.sizeInBytes() <= qint64{pictureBounds::megabytes} << 20, "a picture past the bound");
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    fuzz::expect(writePicture(buffer, picture), "a picture that could not be handed over");
    buffer.seek(0);
    const QImage carried = readPicture(buffer, [] { return false; });
    fuzz::expect(carried.size() == picture.size() &&
                     carried.pixel(0, 0) == picture.convertToFormat(carried.format()).pixel(0, 0),
                 "a picture that changed on its way");
}
