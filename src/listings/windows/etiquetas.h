/*
 * Commands that ask for a first label and a number of copies, then print.
 */
#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> EtiquetasClientes(Activity& activity);
Task<> EtiquetasLocatarios(Activity& activity);
Task<> EtiquetasClientesAdicionais(Activity& activity);
Task<> SelecionaEtiquetasRemetente(Activity& activity);

} // namespace varenso
