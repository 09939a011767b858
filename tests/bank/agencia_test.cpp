/*
 * Builds the data that the bank tests start from and the helpers that change it. The constructor
 * stores an agency, a landlord and two tenants, then a charge that also creates the property.
 * Tests go on to switch the bank, add charges or ledger lines, or make a table refuse writes, all
 * in the same store.
 */
#include "bank/agencia_test.h"

namespace varenso {

AgenciaTest::AgenciaTest() {
    Usuario agencia;
    agencia.usuarioempresa = "IMOBILIÁRIA MODELO";
    agencia.usuariocidade = "CURITIBA";
    agencia.usuariocgc = "11.444.777/0001-61";
    agencia.bancocedente = "BANCO MODELO";
    agencia.codigobancocedente = "237";
    agencia.codigobancocedente_dv = "2";
    agencia.codigoagenciacedente = "1234";
    agencia.codigoagenciacedente_dv = "5";
    agencia.codigocedente = "67890";
    agencia.codigocedente_dv = "1";
    agencia.codigocarteira = "09";
    agencia.codigoconvenio = "765432";
    agencia.fator_vencimento = 1;
    agencia.numeroremessa = 5;
    store.insert(agencia);

    incluiLocador(7, "JOSÉ DA CONCEIÇÃO FIGUEIREDO ALBUQUERQUE", "12.ABC.345/01DE-35");
    // The former tenant goes in first, so a lookup that takes the property's first tenant instead
    // of the active one shows this name on the slip.
    incluiLocatario(7, 321, "ANTIGO INQUILINO", "D");
    incluiLocatario(7, 321, "MARIA APARECIDA GONÇALVES DE VASCONCELOS");
    incluiCobranca(321, vencimento);
}

// Rewrites the stored record, so fields that the change leaves alone keep what earlier calls gave
// them.
void AgenciaTest::alteraAgencia(const std::function<void(Usuario&)>& change) {
    Usuario agencia = agency(store);
    change(agencia);
    store.update(agencia);
}

// The bank's check digit and the branch stay as they were, and even usaBanco("237") sets portfolio
// 17 and agreement 7654321, not the constructor's 09 and 765432.
void AgenciaTest::usaBanco(const QString& codigo) {
    alteraAgencia([&](Usuario& agencia) {
        agencia.codigobancocedente = codigo;
        agencia.codigocedente = codigo == "399" ? "567890" : "67890";
        agencia.codigocarteira = codigo == "341" || codigo == "033" ? "109"
                                 : codigo == "001"                  ? "17-019"
                                                                    : "17";
        // Caixa's slips and files take the code in the account's field; Sicoob's files take the account here.
        agencia.codigoconvenio = codigo == "104" ? "765432" : codigo == "756" ? "98765-4" : "7654321";
    });
}

void AgenciaTest::incluiLocador(int codigo, const QString& nome, const QString& cgccpf) {
    Locador locador;
    locador.codigoloca = codigo;
    locador.nomelocado = nome;
    locador.cgccpf = cgccpf;
    locador.endereco = "AV. BATEL, 1500";
    locador.cep = 80420090;
    store.insert(locador);
}

Locatario AgenciaTest::incluiLocatario(int locador, int imovel, const QString& nome,
                                       const QString& situacao) {
    Locatario locatario;
    locatario.cliente = locador;
    locatario.codigoimov = imovel;
    locatario.situacao = situacao;
    locatario.nomelocata = nome;
    locatario.cgccpf = "123.456.789-09";
    locatario.endereco = "RUA XV DE NOVEMBRO, 100";
    locatario.bairro = "JARDIM PAULISTA";
    locatario.cidade = "SÃO PAULO";
    locatario.estado = "SP";
    locatario.cep = 1310100;
    return store.insert(locatario);
}

void AgenciaTest::incluiCobranca(int imovel, Date dia, Decimal valor) {
    // A further charge on a known property adds just the total and the line. A new one gets
    // priority 1, on which the slip windows open.
    if (!store.find(IMO::chave_01, imovel)) {
        Imovel novo;
        novo.codigoimov = imovel;
        novo.cidade = "CURITIBA";
        novo.prioridade = 1;
        store.insert(novo);
    }

    Inadimplente total;
    total.codigo_adm = imovel;
    total.data_vencim = dia;
    total.valor_recibo = valor;
    store.insert(total);

    Lancamento aluguel;
    aluguel.codigoimovel = imovel;
    aluguel.datareceita = dia;
    aluguel.codigoconta_1 = aluguel.codigoconta_2 = 1;
    aluguel.tipolancamento = "R";
    aluguel.valor = valor;
    store.insert(aluguel);
}

// The stored total is left alone, so the lines may afterwards add up to something else than the
// Inadimplente record says.
Lancamento AgenciaTest::incluiLinha(CodigoConta conta, Decimal valor, Date dia) {
    return store.insert(Lancamento{.datareceita = dia,
                                   .codigocliente = 7,
                                   .codigoimovel = 321,
                                   .codigoconta_1 = conta.grupo,
                                   .codigoconta_2 = conta.numero,
                                   .periodo = "122026",
                                   .valor = valor,
                                   .tipolancamento = Tipo::recibo});
}

// Nothing here removes the observer, so call this after the test's own writes to that table.
void AgenciaTest::failWritesTo(const Table& table) {
    database.observe(table, [](Store&, const Change&) { throw Error{Fault::System, "Disco cheio"}; });
}

} // namespace varenso
