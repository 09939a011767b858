#include "billing/rules/plano_de_contas.h"

namespace varenso {

QString descricaoDaConta(Store& store, CodigoConta codigo) {
    return store.find(PLA::chave_01, codigo.grupo, codigo.numero).value_or(Conta{}).descricao;
}

PlanoDeContas::PlanoDeContas(Store& store) {
    for (const Conta& conta : store.select(PLA::chave_01))
        contas_.emplace(CodigoConta{conta.codigoconta_1, conta.codigoconta_2}, conta);
}

const Conta& PlanoDeContas::operator[](CodigoConta codigo) const {
    static const Conta missing;
    const auto found = contas_.find(codigo);
    return found == contas_.end() ? missing : found->second;
}

bool PlanoDeContas::isClassified(CodigoConta codigo, const QString& classificacao) const {
    return (*this)[codigo].classificacao.compare(classificacao, Qt::CaseInsensitive) == 0;
}

} // namespace varenso
