#pragma once

#include "ui/kit/form.h"

namespace varenso {

inline constexpr auto pictureIndice = "@n-15.11";
inline constexpr auto dicaTipoIndice = "Nome do índice (IGP, TR, UFIR etc.)";

/// One value of an index. After an insert it stays open for the next.
Task<FormResult> CadastraIndices(Activity& activity, FormCall call);

} // namespace varenso
