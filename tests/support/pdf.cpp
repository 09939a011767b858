/*
 * Reads a document back from its PDF, so that tests can check what was printed. The constructor
 * makes the PDF once and keeps its bytes; the queries hand them to command-line tools through
 * outputOf and parse the output. Bar codes take two tools: the page is rendered to an image first,
 * and that image is scanned. A tool that fails marks the test as failed, but the query still
 * returns whatever was read.
 */
#include "support/pdf.h"

#include "print/layout_check.h"
#include "print/targets.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace varenso {
namespace {

/// Runs a tool with `input` as a file in the place of the argument "FILE". A tool that has anything to say
/// about the file, as poppler has when it must repair a cross-reference table, fails the test.
QByteArray outputOf(const QString& tool, QStringList arguments, const QByteArray& input, int alsoFine = 0) {
    QTemporaryFile file;
    // Flushed because the tool opens the file by name and would miss bytes still buffered here.
    EXPECT_TRUE(file.open() && file.write(input) == input.size() && file.flush());
    QProcess process;
    process.start(tool, arguments.replaceInStrings("FILE", file.fileName()));
    const bool finished = process.waitForFinished(-1);
    const QByteArray complaints = process.readAllStandardError();
    EXPECT_TRUE(finished && (process.exitCode() == 0 || process.exitCode() == alsoFine) &&
                complaints.isEmpty())
        << tool.toStdString() << ": " << complaints.toStdString();
    return process.readAllStandardOutput();
}

// Zero or less gives no options, so the tool takes the whole document.
QStringList only(int page) {
    return page > 0 ? QStringList{"-f", QString::number(page), "-l", QString::number(page)} : QStringList{};
}

QRegularExpressionMatch info(const QByteArray& pdf, const QString& pattern) {
    return QRegularExpression{pattern}.match(QString::fromUtf8(outputOf("pdfinfo", {"FILE"}, pdf)));
}

} // namespace

PdfReader::PdfReader(const Document& document) : pdf_{toPdf(document)} {
    const QStringList faults = layoutFaults(document);
    EXPECT_TRUE(faults.isEmpty()) << faults.mid(0, 20).join(u'\n').toStdString();
}

QString PdfReader::text(int page) const {
    return QString::fromUtf8(outputOf("pdftotext", only(page) << "-layout" << "FILE" << "-", pdf_));
}

QStringList PdfReader::lines(int page) const {
    QStringList lines;
    for (const QString& line : text(page).split(u'\n'))
        lines << line.simplified();
    lines.removeAll(QString{});
    return lines;
}

int PdfReader::pageCount() const {
    return info(pdf_, R"(Pages: +(\d+))").captured(1).toInt();
}

QString PdfReader::documentInfo(const QString& key) const {
    // With (?m), ^ and $ match at each line of the output; an absent key gives an empty string.
    return info(pdf_, "(?m)^" + QRegularExpression::escape(key) + ": +(.*)$").captured(1);
}

QString PdfReader::title() const {
    return documentInfo("Title").trimmed();
}

QSize PdfReader::pageSize() const {
    const QRegularExpressionMatch size = info(pdf_, R"(Page size: +([\d.]+) x ([\d.]+))");
    // From points: A4, 595.28 x 841.89, rounds to 210 x 297.
    return (QSizeF{size.captured(1).toDouble(), size.captured(2).toDouble()} * millimetresPerPoint).toSize();
}

QStringList PdfReader::barCodes(int page) const {
    // The exit code of zbarimg for an image without bar codes, which gives an empty list here, not
    // a failure.
    constexpr int noneFound = 4;
    const QByteArray read =
        outputOf("zbarimg", {"--quiet", "--raw", "--nodbus", "FILE"}, rendered(page, 300), noneFound);
    QStringList codes = QString::fromUtf8(read).split(u'\n', Qt::SkipEmptyParts);
    codes.sort();
    return codes;
}

QImage PdfReader::image(int page, int dpi) const {
    return QImage::fromData(rendered(page, dpi));
}

QByteArray PdfReader::rendered(int page, int dpi) const {
    // Given no output name, pdftoppm writes the image to standard output.
    return outputOf("pdftoppm", only(page) << "-r" << QString::number(dpi) << "FILE", pdf_);
}

} // namespace varenso
