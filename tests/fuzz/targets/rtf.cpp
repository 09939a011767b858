// A letter model as the word processor opens it, as it writes it back, and as it prints. What it writes
// reads back as the same text and page; and once written, it is written the same however often it is
// opened and saved again, and saving a letter never loses a little more of it.

#include "fuzz/target.h"
#include "reports/rtf/pages.h"
#include "reports/rtf/reader.h"
#include "reports/rtf/writer.h"

#include <QTextDocument>

namespace varenso {
namespace {

struct Saved {
    QByteArray file;
    rtf::PageSetup page;
    QString text;
};

Saved openAndSave(QByteArrayView file) {
    QTextDocument document;
    const rtf::Reading reading = rtf::read(file, document);
    return {rtf::write(document, reading.page), reading.page, document.toPlainText()};
}

} // namespace
} // namespace varenso

VARENSO_FUZZ_TARGET(rtf) {
    using namespace varenso;
    const Saved first = openAndSave(input), second = openAndSave(first.file),
                third = openAndSave(second.file);
    fuzz::expect(second.text == first.text && second.page == first.page,
                 "Saved and opened again, the text or the page changes");
    fuzz::expect(third.file == second.file, "Saved again, the file changes");

    QTextDocument document;
    const rtf::Reading reading = rtf::read(input, document);
    rtf::pagesOf(document, reading.page, "Carta");
}
