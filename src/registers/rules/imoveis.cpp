#include "registers/rules/imoveis.h"

namespace varenso {
namespace {

int novoCodigo(Store& store) {
    const auto imoveis = store.select(IMO::chave_01);
    if (const int maior = imoveis.max(IMO::codigoimov); maior < types::Code.most)
        return maior + 1;

    int livre = 1;
    for (const Imovel& imovel : imoveis) {
        if (imovel.codigoimov != livre)
            return livre;
        ++livre;
    }
    throw Error::refusal("Todos os códigos de imóvel já estão em uso.");
}

} // namespace

void incluiImovelComNovoCodigo(Store& store, Imovel& imovel) {
    Transaction transaction{store};
    imovel.codigoimov = novoCodigo(store);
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
