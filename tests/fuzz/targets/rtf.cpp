// A letter model as the word processor opens it, and as it writes it back.

#include "fuzz/target.h"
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
}
