#pragma once

#include <QStringList>

#include <vector>

/// The lines of "EntryHistory.tbl" in the program folder. The history is a convenience, so nothing here
/// throws: an operation that fails is skipped.
namespace varenso::history_file {

struct Line {
    QString section;
    QString control;
    QString text;
};

/// At most 100 lines of that control that go on from `typed.text`, ignoring case, in order; with
/// `andTyped`, the line that is `typed.text` itself comes first when there is one.
QStringList candidates(const Line& typed, bool andTyped = false);
/// Lines that are there already are left out.
void add(const std::vector<Line>& lines);
void remove(const Line& line);

} // namespace varenso::history_file
