/*
 * Commands that ask for the limits of a listing and then run it.
 */
#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> ListagemClientes(Activity& activity);
Task<> ListagemLocatarios(Activity& activity);
Task<> ListagemImoveis(Activity& activity);
Task<> ClientesComImoveis(Activity& activity);

} // namespace varenso
