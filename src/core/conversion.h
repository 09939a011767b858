#pragma once

#include "base/progress.h"
#include "core/message.h"
#include "store/store.h"

namespace varenso {

/// Brings a table from an older layout to the current one, and keeps the old table as a backup that is
/// numbered after its layout: "LOCADOR$001". A table that is current, missing or has no older layouts is left
/// alone.
///
/// It is all or nothing. An `Error` is shown as `conversionFailure`.
void ConvertTableLayout(Store& store, const Table& table, Progress& progress);

/// The caption of the window "ReorganizaArquivosDC", which shows the progress and has no buttons. `file`
/// comes from `fileOf`.
QString conversionCaption(const QString& file);

/// It offers Retry when another workstation holds the folder, and otherwise only Abort.
Message conversionFailure(const Error& error, const QString& file);

} // namespace varenso
