#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace varenso {

/// A picture file, named from the program folder: a photo, a logo or a wallpaper, which may come from the
/// share. It is null, and prints and shows as nothing, when it is missing, cannot be read, is no regular file
/// (a pipe or a device would keep its reader waiting for ever), or is past `pictureBounds`: a file too large
/// to read, a picture too large to hold, or one that takes too long to draw. It is drawn in a process of its
/// own, which is stopped at the bound, and once for each file as it stands: until the file changes, its
/// picture, or its failure, is remembered. So a picture that held its reader once never holds it again.
///
/// It waits for the picture. A report on its worker may call it; a window asks `loadImageLater`.
QImage loadImage(const QString& name);

/// `loadImage` on a thread of its own. `done` is called on the window thread with the picture, unless
/// `context` is gone by then.
void loadImageLater(const QString& name, const QObject* context, std::function<void(const QImage&)> done);

/// `loadImageLater` for a picture held in memory, such as a record's value: drawn as a file is, within the
/// same bounds, and once for each content.
void decodeImageLater(QByteArray bytes, const QObject* context, std::function<void(const QImage&)> done);

/// Runs `program` with `arguments` as the process that draws a picture, and takes the picture that it writes
/// as `writePicture` writes it (`print/picture_transfer.h`), within the bounds of a picture: the process is
/// stopped at the bound of time, and nothing that it writes beyond the picture is kept. Nothing when it could
/// not start, or was stopped by `stopDrawingPictures`, which says nothing of the file. `loadImage` runs the
/// program's own, `varenso_picture`.
std::optional<QImage> drawInProcess(const QString& program, const QStringList& arguments);

/// The file as it stands, for those that keep pictures of their own: another path, size or time of change is
/// another picture. Empty for a file that `loadImage` refuses before it reads it: one that is missing, is no
/// regular file or is too large.
QString pictureFileState(const QString& name);

/// Gives up the pictures being drawn, at once, and waits for the threads of `loadImageLater`: what was given
/// up is not remembered, and is drawn at its next showing. The end of the program does it, so as not to wait
/// for the bound of time.
void stopDrawingPictures();

/// How many `loadImageLater` have not yet called back: the program is not at rest while any are pending.
int imagesPending();

/// How many pictures were drawn since the start: the files that the memory did not hold.
int imagesDrawn();

} // namespace varenso
