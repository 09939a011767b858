#pragma once

#include <QByteArray>
#include <QImage>

#include <chrono>

namespace varenso {

/// What a picture from outside may cost. A file larger than `fileBytes` is refused before a byte of it is
/// read; one whose picture would take more than `megabytes` is refused before it is drawn; and one that takes
/// longer than `time` to draw is given up. The process that draws it holds no more than `processMegabytes`
/// in all, whatever a reader allocates of its own: the file, the library's pixels and the picture fit in it.
namespace pictureBounds {
inline constexpr qint64 fileBytes = qint64{64} << 20;
inline constexpr int megabytes = 128;
inline constexpr int processMegabytes = 768;
inline constexpr std::chrono::milliseconds time{4000};
} // namespace pictureBounds

/// Draws the bytes of a picture file in this process, turned upright as its camera recorded it: the kinds
/// that Qt reads, and PCX and WMF files, which the choosers offer beside them. Held to the memory of
/// `pictureBounds`, but not to its time: a metafile of many texts can take minutes, and neither library can
/// be stopped. So the program draws pictures in a process of its own (`loadImage`), and only that process and
/// the fuzzers call this. A null picture is one that cannot be read.
QImage decodePicture(const QByteArray& bytes);

} // namespace varenso
