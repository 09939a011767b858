/*
 * Drives the real word processor while a script named `lpr`, first on the PATH, catches its print
 * jobs as PDF files. Conversions run in a separate `soffice` process, and open documents are
 * counted through the automation channel. The environment is changed before the word processor
 * starts, since a child process inherits it then, and is restored only after it was told to quit.
 */
#include "support/word_processor.h"

#include "services/word_processor/word_automation.h"
#include "services/word_processor/writer_channel.h"
#include "support/outside.h"
#include "support/pdf.h"
#include "support/sandbox.h"

#include <QUrl>

namespace varenso {
namespace {

// A failed `Init` counts as no documents. With none open the word processor is told to quit even
// if the caller only wanted the number, so counting leaves no idle instance; open documents are
// left alone unless `thenQuit` is set.
int countDocuments(bool thenQuit) {
    WriterChannel channel;
    WordAutomationClass word{channel};
    const int count = word.Init(true, false, false) ? word.GetDocumentCount() : 0;
    if (thenQuit || count == 0)
        word.Quit();
    return count;
}

} // namespace

WordProcessorDesk::WordProcessorDesk() {
    // Without CUPS, Writer's printer pipes a PDF into `lpr`.
    writeScript(folder_.filePath("lpr"), R"sh(cat > "$0.$(date +%s%N).pdf")sh");
    // `pathBefore_` was read when the member was initialised, so it does not contain this folder.
    qputenv("PATH", folder_.path().toLocal8Bit() + ':' + pathBefore_);
    qputenv("SAL_DISABLE_CUPS", "1");
}

WordProcessorDesk::~WordProcessorDesk() {
    countDocuments(true);
    qputenv("PATH", pathBefore_);
    qunsetenv("SAL_DISABLE_CUPS");
}

void WordProcessorDesk::writeDocument(const QString& path, const QString& text) const {
    // The byte order mark tells the converter that the text is UTF-8, which keeps accented letters
    // intact.
    writeFile(folder_.filePath("source.txt"), "\xEF\xBB\xBF" + text.toUtf8());
    writeFile(path, readFile(converted(folder_.filePath("source.txt"), "doc")));
}

QString WordProcessorDesk::converted(const QString& source, const QString& format) const {
    const QString profile = QUrl::fromLocalFile(WriterChannel::profileFolder()).toString();
    QProcess converter;
    converter.start("soffice", {"-env:UserInstallation=" + profile, "--headless", "--convert-to", format,
                                "--outdir", folder_.path(), source});
    EXPECT_TRUE(converter.waitForFinished(120'000));
    // Only the last suffix is replaced: "a.b.txt" as "doc" gives "a.b.doc". The path is returned
    // even if the conversion failed, and sources with the same base name overwrite each other's
    // result.
    return folder_.filePath(QFileInfo{source}.completeBaseName() + u'.' + format);
}

QStringList WordProcessorDesk::printedFiles() const {
    QStringList files;
    // The names carry seconds and nine digits of nanoseconds, so sorting by name sorts by time.
    for (const QString& name : QDir{folder_.path()}.entryList({"lpr.*.pdf"}, QDir::Files, QDir::Name))
        files << folder_.filePath(name);
    return files;
}

QStringList WordProcessorDesk::printedTexts() const {
    QStringList texts;
    for (const QString& file : printedFiles())
        texts << PdfReader{readFile(file)}.text().simplified();
    return texts;
}

void WordProcessorDesk::breakPrinter() const {
    // The job is still read to its end, so the sender sees a failing exit code and not a broken
    // pipe. Earlier PDF files stay.
    writeScript(folder_.filePath("lpr"), "cat > /dev/null; exit 1");
}

int WordProcessorDesk::openDocuments() const {
    return countDocuments(false);
}

} // namespace varenso
