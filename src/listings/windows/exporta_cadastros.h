/*
 * Commands that export the chosen fields of one table to a file.
 */
#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> ExportaImoveis(Activity& activity);
Task<> ExportaLocatarios(Activity& activity);
Task<> ExportaLocadores(Activity& activity);

} // namespace varenso
