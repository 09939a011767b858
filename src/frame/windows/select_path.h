#pragma once

#include "core/data_path.h"
#include "ui/kit/session.h"

namespace varenso {

/// The list of data folders. It leaves `dataPath` accepted only when a folder was chosen and is there.
Task<> SelectPath(Activity& activity, DataPathClass& dataPath);

/// Accepts a folder that exists, or that is missing and that the user has created.
Task<> adoptFolder(Activity& activity, DataPathClass& dataPath, QString path);

} // namespace varenso
