/*
 * Turns values into CSV fields and writes lines of them to a file. CsvFile opens the file in its
 * constructor, takes lines through addLine and ends with close; lastFailure words the errors of
 * the file for the messages.
 */
#include "listings/rules/csv_file.h"

#include "base/code_page.h"
#include "base/error.h"
#include "base/folders.h"
#include "base/text.h"
#include "base/text_file.h"

namespace varenso {
namespace {

QString plainText(const Value& value) {
    return std::holds_alternative<Date>(value) ? toDecimal(value).toString() : toText(value);
}

QString inQuotes(const QString& text) {
    return u'"' + text + u'"';
}

} // namespace

QString csvField(const Value& value, const Picture& picture) {
    // Quotes inside the text are doubled, so a"b is written as "a""b". The length in the picture
    // plays no part here.
    if (picture.text().startsWith("@s", Qt::CaseInsensitive))
        return inQuotes(clipped(plainText(value)).replace(u'"', "\"\""));
    if (picture.text().startsWith("@n", Qt::CaseInsensitive))
        return plainText(value).trimmed();
    return inQuotes(picture.format(value));
}

// The file that is checked is the one that is opened.
CsvFile::CsvFile(const QString& path) : file_{programFile(path)} {
    const QString& name = file_.fileName();
    try {
        refuseUnlessRegular(name);
    } catch (const Error& notAFile) {
        throw Error::refusal(notAFile.text(), "Não Pode ser Aberto " + name, Icon::Stop);
    }
    // Unbuffered, so that a failure belongs to the line in hand.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Error::refusal(lastFailure(),
                             (QFile::exists(name) ? "Não Pode ser Aberto " : "Não Pode ser Criado ") + name,
                             Icon::Stop);
}

void CsvFile::addLine(const QStringList& fields) {
    const QByteArray line = cp1252::encode(QString{fields.join(u',') + "\r\n"});
    // The start is kept so that a line written in part can be cut off again. The seek is needed
    // because resize does not move the write position.
    const qint64 start = file_.pos();
    if (file_.write(line) == line.size())
        return;
    // Read before resize, which can replace the error that the file holds.
    const QString failure = lastFailure();
    if (file_.resize(start))
        file_.seek(start);
    throw Error::refusal(failure, "Impossível Incluir em " + file_.fileName(), Icon::Stop);
}

void CsvFile::close() {
    // Clears what a failed addLine may have left, so that an error found below comes from closing.
    file_.unsetError();
    file_.close();
    if (file_.error() != QFile::NoError)
        throw Error::refusal(lastFailure(), "Não Pode ser Fechado " + file_.fileName(), Icon::Stop);
}

QString CsvFile::lastFailure() const {
    return "Erro #" + QString::number(file_.error()) + " - " + file_.errorString();
}

} // namespace varenso
