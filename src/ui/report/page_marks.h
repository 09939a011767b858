#pragma once

#include <QList>
#include <QString>

namespace varenso {

/// Which pages of a document are to be printed. Pages count from 1, and all start marked.
class PageMarks {
public:
    explicit PageMarks(int pageCount) : marked_(pageCount, true) {}

    bool isMarked(int page) const { return marked_[page - 1]; }
    QList<int> pages() const;

    void toggle(int page) { marked_[page - 1] = !isMarked(page); }
    /// Gives these pages the mark, and all others the opposite.
    void setOnly(const QList<int>& pages, bool marked = true);
    /// "Todas", "Nada", "Pares", "Ímpares", or pages and ranges: "1,3-5,8-". A blank text changes nothing.
    void setFromText(const QString& text);

private:
    int count() const { return static_cast<int>(marked_.size()); }
    void mark(int first, int last, int step = 1);
    void markItem(const QString& item);

    QList<bool> marked_;
};

} // namespace varenso
