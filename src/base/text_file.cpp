#include "base/text_file.h"

#include "base/code_page.h"
#include "base/error.h"
#include "base/folders.h"
#include "base/text.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>
#include <mutex>
#include <optional>

namespace varenso {
namespace {

Fault faultOf(const QFileDevice& file) {
    if (!QFileInfo{file.fileName()}.dir().exists())
        return Fault::PathNotFound;
    return file.isOpen() ? Fault::System : Fault::AccessDenied;
}

/// Called at once after the failed call, whose `errno` says why: each caller clears it before its calls, so
/// that a failure that sets none is told in the file's own words. The fault, when not given, comes after.
[[noreturn]] void fail(const QString& action, const QFileDevice& file, std::optional<Fault> fault = {}) {
    const int error = errno;
    const QString reason = error ? fileErrorText(error) : file.errorString();
    throw Error{fault.value_or(faultOf(file)),
                QString{"Não foi possível %1 o arquivo %2 (%3)"}.arg(
                    action, QDir::toNativeSeparators(file.fileName()), reason)};
}

/// Flushes, since closing would overlook a disk that fills up during the last buffer.
bool put(QFileDevice& file, const QByteArray& bytes) {
    return file.write(bytes) == bytes.size() && file.flush();
}

/// A pipe, a device or a folder, once links are followed, is no file to read or to replace: a reader would
/// wait or read for ever, and a replacement would put a file where the device was.
void refuseIrregular(const QString& action, const QString& name) {
    if (const QFileInfo info{name}; info.exists() && !info.isFile())
        throw Error{Fault::AccessDenied,
                    QString{"Não foi possível %1 o arquivo %2 (Não é um arquivo comum)"}.arg(
                        action, QDir::toNativeSeparators(name))};
}

/// What no writer may open: what is not a regular file, and a file that the program keeps.
void refuseToWrite(const QString& name, OwnFiles mayReplace = OwnFiles::None) {
    refuseIrregular("gravar", name);
    refuseProgramFile(name, mayReplace);
}

QString lineOf(QStringView text, LineEnd end) {
    const QString bare = clipped(text);
    return end == LineEnd::None || bare == u'\f' ? bare : text.toString() + "\r\n";
}

} // namespace

QString fileErrorText(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "Disco cheio";
    case EACCES:
    case EPERM: return "Permissão negada";
    case EROFS: return "Disco só para leitura";
    case EIO: return "Falha de leitura ou gravação no disco";
    case ENOENT: return "Arquivo ou pasta não encontrado";
    default: return qt_error_string(error);
    }
}

void AppendLineToFile(const QString& name, QStringView text, LineEnd end) {
    const QByteArray bytes = cp1252::encode(lineOf(text, end));
    static std::mutex oneAtATime;
    const std::lock_guard lock{oneAtATime};
    QFile file{programFile(name)};
    refuseToWrite(file.fileName());
    errno = 0;
    if (!file.open(QFile::Append) || !put(file, bytes))
        fail("gravar", file);
}

void DeleteFileByName(const QString& name) {
    QFile file{programFile(name)};
    errno = 0;
    if (!file.remove() && file.exists())
        fail("excluir", file, Fault::AccessDenied);
}

qint64 fileSizeOf(const QString& name) {
    return QFileInfo{programFile(name)}.size();
}

bool takeTailOff(const QString& name, const QByteArray& tail) {
    QFile file{programFile(name)};
    refuseToWrite(file.fileName());
    if (tail.isEmpty() || !file.exists())
        return false;
    errno = 0;
    if (!file.open(QFile::ReadWrite))
        fail("gravar", file);
    const qint64 kept = file.size() - tail.size();
    errno = 0;
    if (kept < 0 || !file.seek(kept))
        return false;
    if (file.read(tail.size()) != tail)
        return false;
    errno = 0;
    if (!file.resize(kept))
        fail("gravar", file);
    return true;
}

void refuseUnlessRegular(const QString& name, OwnFiles mayReplace) {
    refuseToWrite(programFile(name), mayReplace);
}

bool isRegularFile(const QString& name) {
    return QFileInfo{programFile(name)}.isFile();
}

void openToRead(QFile& file) {
    refuseIrregular("abrir", file.fileName());
    errno = 0;
    if (!file.open(QFile::ReadOnly))
        fail("abrir", file, file.exists() ? Fault::AccessDenied : Fault::FileNotFound);
}

namespace {

QByteArray readStart(const QString& name, std::optional<qint64> size) {
    QFile file{programFile(name)};
    openToRead(file);
    errno = 0;
    QByteArray bytes = size ? file.read(*size) : file.readAll();
    if (file.error() != QFile::NoError)
        fail("ler", file, Fault::System);
    return bytes;
}

} // namespace

QByteArray readWholeFile(const QString& name) {
    return readStart(name, std::nullopt);
}

QByteArray readFileStart(const QString& name, qint64 size) {
    return readStart(name, size);
}

void writeWholeFile(const QString& name, const QByteArray& bytes, OwnFiles mayReplace) {
    QSaveFile file{programFile(name)};
    refuseToWrite(file.fileName(), mayReplace);
    errno = 0;
    if (!file.open(QFile::WriteOnly) || !put(file, bytes) || !file.commit())
        fail("gravar", file);
}

QString decodeText(QByteArrayView bytes) {
    constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.startsWith(byteOrderMark))
        return QString::fromUtf8(bytes.sliced(byteOrderMark.size()));
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : cp1252::decode(bytes);
}

QStringList readLines(const QString& name) {
    QStringList lines =
        decodeText(readWholeFile(name)).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void writeLines(const QString& name, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += cp1252::encode(lineOf(line, LineEnd::CrLf));
    writeWholeFile(name, bytes);
}

} // namespace varenso
