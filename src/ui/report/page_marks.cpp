#include "ui/report/page_marks.h"

namespace varenso {
namespace {

constexpr int longestItem = 10;

} // namespace

QList<int> PageMarks::pages() const {
    QList<int> numbers;
    for (int page = 1; page <= count(); ++page)
        if (isMarked(page))
            numbers << page;
    return numbers;
}

void PageMarks::setOnly(const QList<int>& pages, bool marked) {
    marked_.fill(!marked);
    for (const int page : pages)
        marked_[page - 1] = marked;
}

void PageMarks::setFromText(const QString& text) {
    const QString word = text.trimmed().toUpper();
    if (word.isEmpty())
        return;
    marked_.fill(word == "TODAS");
    if (word == "PARES")
        mark(2, count(), 2);
    else if (word == "ÍMPARES")
        mark(1, count(), 2);
    else
        for (const QString& item : word.split(u','))
            markItem(item.left(longestItem));
}

void PageMarks::mark(int first, int last, int step) {
    for (int page = std::max(first, 1); page <= std::min(last, count()); page += step)
        marked_[page - 1] = true;
}

void PageMarks::markItem(const QString& item) {
    const int first = item.section(u'-', 0, 0).toInt();
    const int last = item.contains(u'-') ? item.section(u'-', 1).toInt() : first;
    if (first != 0 && last == 0)
        mark(first, count());
    else
        mark(std::min(first, last), std::max(first, last));
}

} // namespace varenso
