#include "print/image_file.h"
#include "print/picture_decoding.h"
#include "support/pictures.h"
#include "support/sandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <Magick++.h>
#include <sys/resource.h>

#include <thread>

namespace varenso {
namespace {

#if defined(__has_feature)
constexpr bool addressesSanitized = __has_feature(address_sanitizer);
#else
constexpr bool addressesSanitized = false;
#endif

QRgb centreOf(const QImage& image) {
    return image.pixel(image.rect().center());
}

/// The picture processes that this one runs now.
QStringList drawingProcesses() {
    QStringList found;
    for (const QString& task : QDir{"/proc/self/task"}.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children{"/proc/self/task/" + task + "/children"};
        if (!children.open(QFile::ReadOnly))
            continue;
        for (const QByteArray& child : children.readAll().split(' ')) {
            QFile name{"/proc/" + child.trimmed() + "/comm"};
            if (name.open(QFile::ReadOnly) && name.readAll().trimmed() == "varenso_picture")
                found << QString{child.trimmed()};
        }
    }
    return found;
}

/// A limit of a process as /proc shows it: "unlimited" or a number.
QString limitOf(const QString& process, QByteArrayView limit) {
    QFile limits{"/proc/" + process + "/limits"};
    if (!limits.open(QFile::ReadOnly))
        return {};
    for (const QByteArray& line : limits.readAll().split('\n'))
        if (line.startsWith(limit))
            return QString{line.mid(26, 21)}.trimmed();
    return {};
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

TEST(ImageFile, TheDrawingProcessHoldsItsOwnMemoryAndTime) {
    if (addressesSanitized)
        GTEST_SKIP() << "the address sanitizer maps more memory than the process may hold";
    const Sandbox sandbox;
    writeFile(sandbox.path("program/lenta.wmf"), wordyWmf(2000));
    QProcess process;
    process.start(QDir{QCoreApplication::applicationDirPath()}.filePath("varenso_picture"),
                  {sandbox.path("program/lenta.wmf")});
    ASSERT_TRUE(process.waitForStarted());
    const QString id = QString::number(process.processId());
    // The process sets them first, and then draws for seconds.
    QString memory;
    while (process.state() == QProcess::Running && (memory = limitOf(id, "Max data size")) == "unlimited")
        QThread::msleep(1);
    const QString processor = limitOf(id, "Max cpu time");
    process.kill();
    process.waitForFinished();
    EXPECT_EQ(memory.toLongLong(), qint64{pictureBounds::processMegabytes} << 20);
    EXPECT_LT(pictureBounds::processMegabytes, 1000);
    EXPECT_GT(processor.toInt(), 0);
}

TEST(ImageFile, ADrawingStoppedWithTheProgramIsGivenUpAndNotRemembered) {
    const Sandbox sandbox;
    writeFile(sandbox.path("program/lenta.wmf"), wordyWmf(2000));
    const int drawn = imagesDrawn();
    QImage picture{1, 1, QImage::Format_RGB32};
    std::atomic<bool> ended = false;
    std::thread report{[&] {
        picture = loadImage("lenta.wmf");
        ended = true;
    }};
    while (!ended && drawingProcesses().isEmpty())
        QThread::msleep(1);
    EXPECT_FALSE(ended);
    stopDrawingPictures();
    report.join();
    EXPECT_TRUE(picture.isNull());
    EXPECT_TRUE(drawingProcesses().isEmpty());
    // Stopped, it was not found unreadable: it is drawn again at its next showing, and then given up at its
    // bound.
    EXPECT_TRUE(loadImage("lenta.wmf").isNull());
    EXPECT_TRUE(loadImage("lenta.wmf").isNull());
    EXPECT_EQ(imagesDrawn(), drawn + 2);
}

TEST(ImageFile, NothingThatTheDrawingProcessWritesBeyondThePictureIsKept) {
    // A picture of one red pixel, as the picture process writes it, and then bytes without end.
    const QString picture =
        R"(printf 'VPIC\001\000\000\000\001\000\000\000\004\000\000\000\000\000\377\377')";
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const std::optional<QImage> drawn = drawInProcess("/bin/sh", {"-c", picture + "; exec cat /dev/zero"});
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->size(), QSize(1, 1));
    EXPECT_EQ(drawn->pixel(0, 0), qRgb(255, 0, 0));
    // In KB: the bytes after the picture were not held.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 << 10);
}

} // namespace
} // namespace varenso
