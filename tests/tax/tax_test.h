/*
 * Gives the tax tests a complete sale that is not stored yet, to be inserted as it is or altered
 * first.
 */
#pragma once

#include "core/tables/sales.h"
#include "support/matchers.h"
#include "support/window_test.h"

namespace varenso {

/// A sale that its form would accept.
inline Venda vendaDe(int ano, int sequencia, const QString& comprador = "Ana Lima") {
    // The contract has to fall in the year of the sale, or the form would refuse it. As a number
    // the CEP 01310-100 loses its zero.
    return {.ano_venda = ano,
            .sequenciai = sequencia,
            .cgccpf = "01234567890",
            .nome_comprador = comprador,
            .cnpj_cpf = "02ABC345000135",
            .nome_vendedor = "Construtora Sol",
            .numero_contrato = "77",
            .data_contrato = Date{5, 3, ano},
            .valor_venda = 1000,
            .valor_comissao = 60,
            .tipo_imovel = "U",
            .endereco = "Rua das Flores, 10",
            .cep = 1310100,
            .codigo_municipio = 707,
            .estado = "SP"};
}

} // namespace varenso
