#include "bank/rules/cnab/arquivo.h"

namespace varenso::cnab {

void forEachDetalhe(const Arquivo& arquivo, const Lote& lote,
                    const std::function<void(const Detalhe&)>& write) {
    for (const Titulo& titulo : lote.titulos) {
        try {
            write({titulo, arquivo.convenio, lote.locador, arquivo.data});
        } catch (const Error& error) {
            throw Error{error.fault(),
                        "Imóvel " + QString::number(titulo.cobranca.codigo_adm) + ": " + error.text()};
        }
    }
}

} // namespace varenso::cnab
