#pragma once

#include "base/own_files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

// File names are read by `programFile`, so one that is not absolute lies in the program folder.
// Every failure throws `Error`, with the file's path in its text.

namespace varenso {

enum class LineEnd { CrLf, None };

/// Adds text in code page 1252 at the end of a file, which is created when missing. A lone form feed takes no
/// line end, and a text without a line end loses its trailing blanks. A file of the program's own is refused
/// as `refuseProgramFile` says.
void AppendLineToFile(const QString& name, QStringView text, LineEnd end = LineEnd::CrLf);

/// Why a file could not be read or written, from the `errno` that the failed call left: plain words for a
/// full disk, a permission, a disk that may only be read; for the rarer reasons, the system's own.
QString fileErrorText(int error);

/// A file that does not exist is no failure.
void DeleteFileByName(const QString& name);
/// The size of a file, 0 when there is none.
qint64 fileSizeOf(const QString& name);
/// Takes `tail` off the end of a file that still ends with it, and says whether it did. A file that ends
/// otherwise, written to by another or edited meanwhile, is left as it was; the file stays even when nothing
/// is left in it. What is not a regular file, or is one of the program's own, is refused as
/// `refuseUnlessRegular` says.
bool takeTailOff(const QString& name, const QByteArray& tail);

/// Whether a reading of `name` comes to an end. What is not a regular file once its links are followed, such
/// as a pipe, a device or a folder, would keep a reader waiting, or reading, for ever.
bool isRegularFile(const QString& name);
/// Throws what `writeWholeFile` says of a path that is there and is no regular file once its links are
/// followed: a writer would wait for a reader of a pipe for ever, and a device or a folder takes no file.
/// A file of the program's own is refused as `refuseProgramFile` says. Every writer asks this before it
/// opens what it writes to.
void refuseUnlessRegular(const QString& name, OwnFiles mayReplace = OwnFiles::None);
/// Opens an outside file to read. What is not a regular file is refused before it is opened, as a file that
/// cannot be read.
void openToRead(QFile& file);

QByteArray readWholeFile(const QString& name);
/// The first `size` bytes of a file, or the whole of one that is shorter: a header, read without the rest.
QByteArray readFileStart(const QString& name, qint64 size);
/// All or nothing: after a failure an earlier file of that name is as it was. A link is written through to
/// its file; what `refuseUnlessRegular` refuses is left as it was.
void writeWholeFile(const QString& name, const QByteArray& bytes, OwnFiles mayReplace = OwnFiles::None);

/// UTF-8 when the bytes are that, else code page 1252. Not for records whose positions count bytes.
QString decodeText(QByteArrayView bytes);

/// The lines of a file as `decodeText` reads it, whichever line ends it has.
QStringList readLines(const QString& name);
/// `writeWholeFile` in code page 1252, with CR LF after each line.
void writeLines(const QString& name, const QStringList& lines);

} // namespace varenso
