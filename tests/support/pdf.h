#pragma once

#include "print/document.h"

#include <QStringList>

// What outside programs read in a real PDF. Pages count from 1.

namespace varenso {

class PdfReader {
public:
    explicit PdfReader(QByteArray pdf) : pdf_{std::move(pdf)} {}
    /// Writes the document as a PDF. The test fails if the document has layout faults.
    explicit PdfReader(const Document& document);

    /// The text in its layout, of one page or of all.
    QString text(int page = 0) const;
    /// The lines that hold text, with single blanks between words: "Totais> 50,00 500,00".
    QStringList lines(int page = 0) const;
    int pageCount() const;
    /// An entry of the document information: "Title".
    QString documentInfo(const QString& key) const;
    /// What a reader shows as the document's title.
    QString title() const;
    /// In whole millimetres.
    QSize pageSize() const;
    /// What a scanner reads from the page printed at 300 dpi, sorted.
    QStringList barCodes(int page = 1) const;
    QImage image(int page = 1, int dpi = 100) const;

private:
    QByteArray rendered(int page, int dpi) const;

    QByteArray pdf_;
};

} // namespace varenso
