#pragma once

#include "base/picture.h"

#include <memory>
#include <vector>

class QLineEdit;

namespace varenso {

/// Remembers what was typed in a window's entries and offers it again: one match as a completion, several in
/// a list. Delete in the list, or Alt+Delete on a completion, forgets a line. It and its entries may be
/// destroyed in either order.
class EntryHistory {
public:
    /// Set on an entry while it shows a completion, whose Up and Down then step through the history.
    static constexpr const char* completingProperty = "completing";

    /// `section` is the window's procedure.
    explicit EntryHistory(QString section);
    ~EntryHistory();

    /// Ignores password entries, blank names, and an entry or a name that it has already.
    void AddControl(QLineEdit& entry, QString name, Picture picture);
    /// Stores the texts of the entries that were typed in.
    void save();

private:
    class Control;

    QString section_;
    std::vector<std::unique_ptr<Control>> controls_;
};

} // namespace varenso
