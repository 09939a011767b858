#include "print/image_file.h"
#include "print/picture_decoding.h"
#include "support/pictures.h"
#include "support/sandbox.h"

#include <QFile>

#include <Magick++.h>

namespace varenso {
namespace {

QRgb centreOf(const QImage& image) {
    return image.pixel(image.rect().center());
}

TEST(ImageFile, EachFileIsDrawnOnceAsItStandsAndAgainOnceItChanges) {
    const Sandbox sandbox;
    writeFile(sandbox.path("program/sala.pcx"), pcx({6, 4}, Qt::red));
    const int drawn = imagesDrawn();
    EXPECT_EQ(centreOf(loadImage("sala.pcx")), qRgb(255, 0, 0));
    EXPECT_EQ(centreOf(loadImage(sandbox.path("program/sala.pcx"))), qRgb(255, 0, 0));
    EXPECT_EQ(imagesDrawn(), drawn + 1);

    writeFile(sandbox.path("program/sala.pcx"), pcx({8, 4}, Qt::blue));
    EXPECT_EQ(centreOf(loadImage("sala.pcx")), qRgb(0, 0, 255));
    EXPECT_EQ(imagesDrawn(), drawn + 2);
}

TEST(ImageFile, APicturePastItsBoundsIsNoneAndIsNeverTriedAgain) {
    const Sandbox sandbox;
    // Minutes of drawing, then a PCX header on 3 GB that take no disk, and a metafile of a few records that
    // declares a picture of 324 MB.
    writeFile(sandbox.path("program/lenta.wmf"), wordyWmf(2000));
    writeFile(sandbox.path("program/enorme.pcx"), pcx({6, 4}, Qt::red));
    ASSERT_TRUE(QFile::resize(sandbox.path("program/enorme.pcx"), qint64{3} << 30));
    writeFile(sandbox.path("program/imensa.wmf"), wmf(12000, Qt::red));
    for (const auto& [name, draws] : {std::pair{"lenta.wmf", 1}, {"enorme.pcx", 0}, {"imensa.wmf", 1}}) {
        const int drawn = imagesDrawn();
        EXPECT_TRUE(loadImage(name).isNull()) << name;
        EXPECT_TRUE(loadImage(name).isNull()) << name;
        // The large file is refused by its size, before it is read.
        EXPECT_EQ(imagesDrawn(), drawn + draws) << name;
    }
}

TEST(ImageFile, TheDrawingLibraryIsHeldToTheBoundOfMemory) {
    EXPECT_FALSE(decodePicture(pcx({6, 4}, Qt::red)).isNull());
    const qint64 bound = qint64{pictureBounds::megabytes} << 20;
    EXPECT_EQ(MagickLib::GetMagickResourceLimit(MagickLib::PixelsResource), bound / 4);
    EXPECT_LE(MagickLib::GetMagickResourceLimit(MagickLib::MemoryResource), 4 * bound);
    EXPECT_EQ(MagickLib::GetMagickResourceLimit(MagickLib::DiskResource), 0);
    // A header that declares a picture of 1.6 GB, on a few lines.
    QByteArray huge = pcx({6, 4}, Qt::red);
    huge[8] = huge[10] = char(0x1F);
    huge[9] = huge[11] = char(0x4E);
    EXPECT_TRUE(decodePicture(huge).isNull());
}

} // namespace
} // namespace varenso
