/*
 * Gives a new property or index value its number and inserts it within one transaction, so that
 * choosing the number and using it stay together.
 */
#include "registers/rules/imoveis.h"

#include "registers/rules/free_code.h"

namespace varenso {

void incluiImovelComNovoCodigo(Store& store, Imovel& imovel) {
    Transaction transaction{store};
    imovel.codigoimov = nextFreeCode(store.select(IMO::chave_01), IMO::codigoimov, types::Code.most);
    // Zero means no code is free; throwing here skips the insert and the commit.
    if (imovel.codigoimov == 0)
        throw Error::refusal("Todos os códigos de imóvel já estão em uso.");
    store.insert(imovel);
    transaction.commit();
}

void incluiIndice(Store& store, Indice& indice) {
    Transaction transaction{store};
    indice.sequencia = store.select(IND::chave_02).max(IND::sequencia) + 1;
    store.insert(indice);
    transaction.commit();
}

} // namespace varenso
