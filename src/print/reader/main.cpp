// varenso_picture FILE: draws a picture file and writes it to its output, for `loadImage`, which waits for it
// only as long as a picture may take and then stops it. A picture that cannot be read ends it with status 1.

#include "print/picture_decoding.h"
#include "print/picture_transfer.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <sys/resource.h>

#include <cstdio>

#if defined(__has_feature)
#define ADDRESSES_SANITIZED __has_feature(address_sanitizer)
#else
#define ADDRESSES_SANITIZED 0
#endif

int main(int argc, char* argv[]) {
    using namespace varenso;
    // Whoever asked stops this process at the bound; should it be gone, the process stops by itself soon
    // after.
    const auto seconds =
        static_cast<rlim_t>(std::chrono::ceil<std::chrono::seconds>(pictureBounds::time).count());
    const rlimit processor{seconds + 2, seconds + 3};
    setrlimit(RLIMIT_CPU, &processor);
    // What a reader allocates beyond what the libraries' limits count: a memory that cannot be had is a
    // picture that cannot be read. The address sanitizer's own memory, mapped at its start, is far larger.
#if !defined(__SANITIZE_ADDRESS__) && !ADDRESSES_SANITIZED
    const rlim_t most = rlim_t{pictureBounds::processMegabytes} << 20;
    const rlimit memory{most, most};
    setrlimit(RLIMIT_DATA, &memory);
#endif
    // A vector picture's texts need fonts, and so an application of the windows kind, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application{argc, argv};
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    QFile file{arguments[1]};
    if (!QFileInfo{file}.isFile() || file.size() > pictureBounds::fileBytes || !file.open(QFile::ReadOnly))
        return 1;
    const QByteArray bytes = file.read(pictureBounds::fileBytes + 1);
    const QImage picture = decodePicture(bytes);
    QFile output;
    if (picture.isNull() || !output.open(stdout, QFile::WriteOnly))
        return 1;
    return writePicture(output, picture) ? 0 : 1;
}
