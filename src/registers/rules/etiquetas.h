#pragma once

#include "base/progress.h"
#include "store/store.h"

namespace varenso {

// These set or clear the flag that says whose mailing label is printed.

/// The landlords and their additional owners.
void MarcaEtiquetasLocadores(Store& store, Progress& progress);
void DesmarcaEtiquetasLocadores(Store& store, Progress& progress);

/// Former tenants are left as they are.
void MarcaEtiquetasLocatarios(Store& store, Progress& progress);
void DesmarcaEtiquetasLocatarios(Store& store, Progress& progress);

} // namespace varenso
