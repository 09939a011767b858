/*
 * Writes the starting chart of accounts and looks accounts up in it, either one at a time from the
 * store or through a copy held in memory for a whole run. The copy is filled once by the
 * constructor, and both isCarried and isClassified read it through operator[], so changes made to
 * the chart during a run are not seen.
 */
#include "billing/rules/plano_de_contas.h"

namespace varenso {

void planoDeContasInicial(Store& store) {
    // Accounts left without a rate or a carry mark take the defaults here, so rent is the only one
    // written with "SIM", the exact text that isCarried compares with.
    struct Inicial {
        CodigoConta codigo;
        const char* descricao;
        QString classificacao;
        Decimal taxa;
        bool transportada = false;
    };
    // The ISS is the agency's city's; CPMF is no longer levied, so no account is subject to it.
    const Inicial contas[] = {
        {{Grupo::receita, 0}, "RECEITAS"},
        {.codigo = contaAluguel,
         .descricao = "Aluguel",
         .classificacao = Classificacao::aluguel,
         .transportada = true},
        {{Grupo::despesa, 0}, "DESPESAS"},
        {{Grupo::despesa, 1}, "Taxa de Adm", Classificacao::taxaAdm},
        {{Grupo::despesa, 2}, "Taxa de Renovação", Classificacao::taxaRenova},
        {{Grupo::despesa, 3}, "ISS", Classificacao::iss, 5},
        {{Grupo::despesa, 4}, "CPMF", Classificacao::cpmf},
        {{Grupo::despesa, 9}, "IRRF", Classificacao::irrf},
        {{Grupo::despesa, 10}, "Despesas da Adm", Classificacao::despesaAdm},
        {{Grupo::despesa, 11}, "Comissão", Classificacao::comissao},
        {{Grupo::despesa, 13}, "Carnê-Leão", Classificacao::carneLeao},
        {contaSaldo, "Saldo"},
    };
    for (const Inicial& conta : contas)
        store.insert(Conta{.codigoconta_1 = conta.codigo.grupo,
                           .codigoconta_2 = conta.codigo.numero,
                           .descricao = conta.descricao,
                           .transporte = conta.transportada ? "SIM" : "NÃO",
                           .classificacao = conta.classificacao,
                           .percentualtaxa = conta.taxa,
                           .ipmf = "NÃO"});
}

QString descricaoDaConta(Store& store, CodigoConta codigo) {
    return store.find(PLA::chave_01, codigo.grupo, codigo.numero).value_or(Conta{}).descricao;
}

PlanoDeContas::PlanoDeContas(Store& store) {
    for (const Conta& conta : store.select(PLA::chave_01))
        contas_.emplace(CodigoConta{conta.codigoconta_1, conta.codigoconta_2}, conta);
}

const Conta& PlanoDeContas::operator[](CodigoConta codigo) const {
    // One shared blank account lets the lookup return a reference even for a code that is not in
    // the chart. A reference to an account that was found lasts only as long as this
    // PlanoDeContas.
    static const Conta missing;
    const auto found = contas_.find(codigo);
    return found == contas_.end() ? missing : found->second;
}

bool PlanoDeContas::isClassified(CodigoConta codigo, const QString& classificacao) const {
    // Case is ignored but accents and spaces count: "iss" matches "ISS".
    return (*this)[codigo].classificacao.compare(classificacao, Qt::CaseInsensitive) == 0;
}

} // namespace varenso
