#pragma once

#include "ui/kit/form.h"

namespace varenso {

/// A property's sheet in the catalogue: its address and its photos.
Task<FormResult> ConsultaCatalogo(Activity& activity, FormCall call);

} // namespace varenso
