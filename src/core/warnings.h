#pragma once

#include "base/error.h"
#include "core/message.h"

namespace varenso {

/// The box of one of the 38 numbered warnings; for any other number its text is empty. It shows nothing
/// itself.
///
/// `name` is a table, a key, a field or an operation ("Delete", "Put", "Down"); `second` a table or a limit.
Message ShowFileError(int number, const QString& name = {}, const QString& second = {},
                      const Error* error = nullptr);

/// The error's numbered warning, or else its own words.
Message messageFor(const Error& error);

} // namespace varenso
