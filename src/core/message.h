#pragma once

#include "base/error.h"

#include <QString>

#include <vector>

namespace varenso {

/// The numbers are stored with the answers that operators ask to have remembered.
enum class Button { Ok = 1, Yes = 2, No = 4, Abort = 8, Retry = 16, Ignore = 32, Cancel = 64, Help = 128 };

/// A message box, as a value. Rules describe it and the window kit shows it.
struct Message {
    QString text;
    QString title;
    Icon icon = Icon::None;
    std::vector<Button> buttons{Button::Ok};
    Button defaultButton = Button::Ok;
    /// When not empty, the program ends with this text after any answer but Yes.
    QString haltText;
    /// Whether an answer may lead to a write, as it does but for a question about stopping a run. Such an
    /// answer, given by an operator who logged in while the question waited, holds only where he may write
    /// now.
    bool leadsToWrite = true;
};

} // namespace varenso
