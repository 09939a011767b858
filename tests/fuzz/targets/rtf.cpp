// A letter model as the word processor opens it, as it writes it back, and as it prints. What it writes
// reads back as the same text.

#include "fuzz/target.h"
#include "reports/rtf/pages.h"
#include "reports/rtf/reader.h"
#include "reports/rtf/writer.h"

#include <QTextDocument>

VARENSO_FUZZ_TARGET(rtf) {
    using namespace varenso;
    QTextDocument document;
    const rtf::Reading reading = rtf::read(input, document);
    const QByteArray written = rtf::write(document, reading.page);
    QTextDocument again;
    rtf::read(written, again);
    fuzz::expect(again.toPlainText() == document.toPlainText(), "Written and read again, the text changes");
    rtf::pagesOf(document, reading.page, "Carta");
}
