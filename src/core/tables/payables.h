/*
 * Declares the monthly payables headers (PAG) and the bills under them (CON), each from a single
 * field list that a macro turns into a row type and the column names that the keys use. A bill
 * finds its header through adm and periodo; periodo_doc cannot serve for this, since it puts the
 * month before the year. Notes inside the lists must be block comments, because the backslashes
 * join the lines and a line comment would swallow the fields after it.
 */
#pragma once

#include "store/schema.h"

namespace varenso {

// clang-format off
#define VARENSO_PAGAMEN(FIELD)                   \
    FIELD(adm, ULong)         /* the property */ \
    FIELD(qtdeloca, Byte)                        \
    FIELD(periodo, String(6)) /* YYYYMM */
// clang-format on

/// The header of a property's payables in one month.
VARENSO_ROW(Pagamento, PAG, VARENSO_PAGAMEN)

namespace PAG {
// Primary key: one header for each property and month. With periodo first, a month's headers lie
// together, and months sort by date because the year leads: "202312" comes before "202401".
inline constexpr KeyOf chave_01("CHAVE_01", Key::Primary | Key::Optional, periodo, adm);
inline constexpr KeyOf chave_02("CHAVE_02", Key::Duplicates | Key::Optional, adm, periodo);
inline constexpr const Key* keys[] = {&chave_01, &chave_02};
inline constexpr TableOf<Pagamento> table{{"PAGAMEN", "PAG", "PAGAMEN"}, fields, keys};
} // namespace PAG

// clang-format off
#define VARENSO_CONTPAG(FIELD)                                  \
    FIELD(adm, ULong)                /* the property */         \
    FIELD(qtdeloca, Byte)                                       \
    FIELD(cliente_nome, String(42))                             \
    FIELD(codigo_da_conta_1, Byte)                              \
    FIELD(codigo_da_conta_2, UShort)                            \
    FIELD(docum_recebido, String(3))                            \
    FIELD(emite_doc, String(3))                                 \
    FIELD(periodo_doc, String(6))    /* MMYYYY */               \
    FIELD(vencimento, Day)                                      \
    FIELD(valor, Money)                                         \
    FIELD(data_cheque, Day)                                     \
    FIELD(num_cheque, String(14))                               \
    FIELD(cheque_emitido, String(3))                            \
    FIELD(favorecido, ULong)                                    \
    FIELD(finalidade, String(32))                               \
    FIELD(data_baixa, Day)           /* none while open */      \
    FIELD(valor_baixa, Money)                                   \
    FIELD(periodo, String(6))        /* YYYYMM, its header's */
// clang-format on

/// One bill to pay.
VARENSO_ROW(ContaPagar, CON, VARENSO_CONTPAG)

namespace CON {
// Orders a property's bills by vencimento, whichever month's header they belong to.
inline constexpr KeyOf chave_01("CHAVE_01", Key::Duplicates | Key::Optional, adm, vencimento,
                                codigo_da_conta_1, codigo_da_conta_2);
// Brings together the bills of one header, which share adm and periodo, and orders them by
// codigo_da_conta_1, then codigo_da_conta_2.
inline constexpr KeyOf chave_02("CHAVE_02", Key::Duplicates | Key::Optional, adm, periodo, codigo_da_conta_1,
                                codigo_da_conta_2);
inline constexpr KeyOf chave_03("CHAVE_03", Key::Duplicates | Key::Optional, codigo_da_conta_1,
                                codigo_da_conta_2);
inline constexpr const Key* keys[] = {&chave_01, &chave_02, &chave_03};
inline constexpr TableOf<ContaPagar> table{{"CONTPAG", "CON", "CONTPAG"}, fields, keys};
} // namespace CON

} // namespace varenso
