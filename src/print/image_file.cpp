#include "print/image_file.h"

#include "base/folders.h"
#include "print/picture_decoding.h"
#include "print/picture_transfer.h"

#include <QCache>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QTemporaryFile>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace varenso {
namespace {

/// The pictures drawn, and the files that gave none. The failures are few and small and are all kept; the
/// pictures are kept up to a budget, the last used longest.
class Memory {
public:
    /// The picture of a file, drawn by `draw` unless it is known, or being drawn by another thread, whose
    /// picture it then waits for. What `draw` could not try at all is not remembered.
    QImage pictureOf(const QString& state, const std::function<std::optional<QImage>()>& draw) {
        std::unique_lock lock{mutex_};
        drawn_.wait(lock, [&] { return !drawing_.contains(state); });
        if (failed_.contains(state))
            return {};
        if (const QImage* known = pictures_.object(state))
            return *known;
        drawing_.insert(state);
        lock.unlock();
        ++count_;
        std::optional<QImage> picture;
        try {
            picture = draw();
        } catch (...) {
            // Anything else than a picture is none: the file is not tried again.
            picture.emplace();
        }
        lock.lock();
        drawing_.remove(state);
        if (picture && picture->isNull())
            failed_.insert(state);
        else if (picture)
            pictures_.insert(state, new QImage{*picture},
                             1 + static_cast<qsizetype>(picture->sizeInBytes() >> 10));
        drawn_.notify_all();
        return picture.value_or(QImage{});
    }

    int count() const { return count_; }

private:
    std::mutex mutex_;
    std::condition_variable drawn_;
    QSet<QString> drawing_;
    QSet<QString> failed_;
    /// In KB, which is a little more than the largest picture.
    QCache<QString, QImage> pictures_{(qsizetype{pictureBounds::megabytes} + 32) << 10};
    std::atomic<int> count_ = 0;
};

Memory& memory() {
    static Memory instance;
    return instance;
}

/// Raised by `stopDrawingPictures`: a drawing begun before it is given up.
std::atomic<int> stops = 0;

/// `wait`, one of the process's waits, held to `deadline` and given up once the drawings are stopped. It
/// waits in short turns, so that the end of the program need not wait for the bound.
bool waitFor(QProcess& process, bool (QProcess::*wait)(int), const QDeadlineTimer& deadline, int stop) {
    constexpr qint64 turn = 50;
    while (stops == stop) {
        if ((process.*wait)(static_cast<int>(std::min(deadline.remainingTime(), turn))))
            return true;
        if (process.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
    }
    return false;
}

} // namespace

std::optional<QImage> drawInProcess(const QString& program, const QStringList& arguments) {
    const int stop = stops;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    const QDeadlineTimer deadline{pictureBounds::time};
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(static_cast<int>(deadline.remainingTime())))
        return std::nullopt;
    const auto more = [&] { return waitFor(process, &QProcess::waitForReadyRead, deadline, stop); };
    // A picture that came whole is taken, however the process then ends.
    const QImage picture = readPicture(process, more);
    // Whatever else it writes would be held by the program until the process ends, and a process that has
    // given its picture has nothing more to give.
    process.closeReadChannel(QProcess::StandardOutput);
    if (!picture.isNull() || !waitFor(process, &QProcess::waitForFinished, deadline, stop)) {
        process.kill();
        process.waitForFinished(-1);
    }
    if (picture.isNull() && stops != stop)
        return std::nullopt;
    return picture;
}

namespace {

/// Draws a file in the picture process.
std::optional<QImage> drawApart(const QString& path) {
    return drawInProcess(QDir{QCoreApplication::applicationDirPath()}.filePath("varenso_picture"), {path});
}

/// Threads of their own, so that slow pictures never wait for the program's other work, nor it for them. At
/// the end of the program the pictures that they draw are given up; the memory that they use outlives them.
QThreadPool& drawers() {
    struct Drawers {
        Drawers() {
            memory();
            pool.setMaxThreadCount(2);
        }
        ~Drawers() {
            ++stops;
            pool.waitForDone();
        }
        QThreadPool pool;
    };
    static Drawers drawers;
    return drawers.pool;
}

std::atomic<int> pending = 0;

/// `draw` on a thread of the drawers, and `done` with its picture on the window thread, unless `context` is
/// gone by then.
void drawLater(std::function<QImage()> draw, const QObject* context,
               std::function<void(const QImage&)> done) {
    ++pending;
    drawers().start([draw = std::move(draw), context = QPointer{context}, done = std::move(done)]() mutable {
        QImage picture = draw();
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application,
            [context, done = std::move(done), picture = std::move(picture)] {
                --pending;
                if (context)
                    done(picture);
            },
            Qt::QueuedConnection);
    });
}

} // namespace

QString pictureFileState(const QString& name) {
    if (name.isEmpty())
        return {};
    const QFileInfo file{programFile(name)};
    // Before a byte is read: what is no regular file would never end, and a huge one would fill the memory.
    if (!file.isFile() || file.size() > pictureBounds::fileBytes)
        return {};
    return QString{"%1|%2|%3"}
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(file.absoluteFilePath());
}

QImage loadImage(const QString& name) {
    const QString state = pictureFileState(name);
    if (state.isEmpty())
        return {};
    return memory().pictureOf(state,
                              [&name] { return drawApart(QFileInfo{programFile(name)}.absoluteFilePath()); });
}

void loadImageLater(const QString& name, const QObject* context, std::function<void(const QImage&)> done) {
    drawLater([name] { return loadImage(name); }, context, std::move(done));
}

void decodeImageLater(QByteArray bytes, const QObject* context, std::function<void(const QImage&)> done) {
    drawLater(
        [bytes = std::move(bytes)]() -> QImage {
            if (bytes.isEmpty() || bytes.size() > pictureBounds::fileBytes)
                return {};
            const QString state =
                "bytes|" +
                QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
            return memory().pictureOf(state, [&bytes]() -> std::optional<QImage> {
                // The picture process reads files: it is handed a copy that lives as long as the drawing.
                QTemporaryFile file{QDir::temp().filePath("varenso_picture.XXXXXX")};
                if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
                    return std::nullopt;
                return drawApart(file.fileName());
            });
        },
        context, std::move(done));
}

void stopDrawingPictures() {
    ++stops;
    drawers().waitForDone();
}

int imagesPending() {
    return pending;
}

int imagesDrawn() {
    return memory().count();
}

} // namespace varenso
