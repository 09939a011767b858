#pragma once

#include "core/tables/properties.h"
#include "ui/kit/form.h"

namespace varenso {

inline constexpr int fotosPorImovel = 4;

/// The file of photo 1 to 4; empty for any other number.
QString arquivoDaFoto(const Imovel& imovel, int numero);

/// How a chosen file that lies in the program folder is stored.
enum class NaPastaDoPrograma { SoONome, CaminhoCompleto };

/// Adds a tab for each photo, with its file and its caption.
void abasDeFotos(Form<Imovel>& form, NaPastaDoPrograma guarda);

} // namespace varenso
