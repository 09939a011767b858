#pragma once

#include <QStringList>
#include <QTemporaryDir>

namespace varenso {

/// Lets a test use the real word processor: while it lives, print jobs land in a tray and not on paper, and
/// at its end a preview left open is closed. Make it after the `Sandbox`.
class WordProcessorDesk {
public:
    WordProcessorDesk();
    ~WordProcessorDesk();

    /// Writes a real .DOC file with this text.
    void writeDocument(const QString& path, const QString& text) const;
    /// The file that the word processor makes of `source` in another format ("doc", "docx"), in its folder.
    /// It runs on the merge's own profile, and so fetches no more than a merge would.
    QString converted(const QString& source, const QString& format) const;
    /// The PDF files that were printed, oldest first.
    QStringList printedFiles() const;
    /// The text of each, with single blanks between its words.
    QStringList printedTexts() const;
    /// From now on the printer refuses every job.
    void breakPrinter() const;
    int openDocuments() const;

private:
    QTemporaryDir folder_;
    QByteArray pathBefore_ = qgetenv("PATH");
};

} // namespace varenso
