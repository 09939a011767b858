#pragma once

#include "listings/pages/etiquetas.h"
#include "ui/kit/session.h"

namespace varenso {

/// A whole label run: the choice of the layout, its printer and typeface, and the preview.
Task<> PrintDynaLabels(Activity& activity, const ModeloDeEtiqueta& modelo, Tiragem tiragem);

/// The next run on each printer asks for its typeface again.
void forgetTypefaces();

} // namespace varenso
