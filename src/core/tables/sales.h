/*
 * Describes brokered sales (VEN), with the parties and the property written into the row itself
 * instead of being referred to by code. The two tax numbers have similar names: cgccpf is the
 * buyer's and cnpj_cpf the seller's.
 */
#pragma once

#include "store/schema.h"

namespace varenso {

// clang-format off
#define VARENSO_VENDAS(FIELD)                            \
    FIELD(ano_venda, UShort)                             \
    FIELD(sequenciai, Byte)                              \
    FIELD(cgccpf, String(18))         /* the buyer's */  \
    FIELD(nome_comprador, String(60))                    \
    FIELD(cnpj_cpf, String(18))       /* the seller's */ \
    FIELD(nome_vendedor, String(60))                     \
    FIELD(numero_contrato, String(6))                    \
    FIELD(data_contrato, Day)                            \
    FIELD(valor_venda, Money)                            \
    FIELD(valor_comissao, Money)                         \
    FIELD(tipo_imovel, String(1))                        \
    FIELD(endereco, String(60))                          \
    FIELD(cep, Long)                                     \
    FIELD(codigo_municipio, UShort)                      \
    FIELD(estado, String(2))
// clang-format on

/// A sale that the agency brokered.
VARENSO_ROW(Venda, VEN, VARENSO_VENDAS)

namespace VEN {
// Numbers sales within a year, but admits duplicates, and the table has no primary key: (2024, 3)
// may match two rows.
inline constexpr KeyOf chave_01("CHAVE_01", Key::Duplicates | Key::Optional, ano_venda, sequenciai);
inline constexpr KeyOf chave_02("CHAVE_02", Key::Duplicates | Key::Optional, nome_comprador);
// Lacks the Optional flag that the two keys above carry, so their flags cannot simply be copied
// here.
inline constexpr KeyOf chave_03("CHAVE_03", Key::Duplicates, nome_vendedor);
inline constexpr const Key* keys[] = {&chave_01, &chave_02, &chave_03};
inline constexpr TableOf<Venda> table{{"VENDAS", "VEN", "VENDAS"}, fields, keys};
} // namespace VEN

} // namespace varenso
