#pragma once

#include "store/schema.h"

namespace varenso {

// clang-format off
#define VARENSO_WORK_1(FIELD)                                 \
    FIELD(codigoimov, ULong)                                  \
    FIELD(conta, String(20))                                  \
    FIELD(valor, Money)   /* as typed */                      \
    FIELD(liquido, Money) /* with the sign that the slip gives it */
// clang-format on

/// A work row of the collection reports: an amount for a property and account.
VARENSO_ROW(Work1, WOR_1, VARENSO_WORK_1)

namespace WOR_1 {
inline constexpr KeyOf chave_01("CHAVE_01", Key::Duplicates | Key::Optional, codigoimov, conta);
inline constexpr const Key* keys[] = {&chave_01};
inline constexpr TableOf<Work1> table{{"WORK_1", "WOR_1", "WORK_1"}, fields, keys};
} // namespace WOR_1

// clang-format off
#define VARENSO_WORK_2(FIELD)         \
    FIELD(nomelocata, String(40))     \
    FIELD(enderecoim, String(40))     \
    FIELD(administradora, String(40)) \
    FIELD(debito_1, String(20))       \
    FIELD(debito_2, String(20))       \
    FIELD(debito_3, String(20))       \
    FIELD(debito_4, String(20))       \
    FIELD(debito_5, String(20))       \
    FIELD(debito_6, String(20))       \
    FIELD(debito_7, String(20))       \
    FIELD(debito_8, String(20))       \
    FIELD(debito_9, String(20))       \
    FIELD(debito_10, String(20))      \
    FIELD(debito_11, String(20))      \
    FIELD(debito_12, String(20))      \
    FIELD(debito_13, String(20))      \
    FIELD(debito_14, String(20))      \
    FIELD(debito_15, String(20))      \
    FIELD(debito_16, String(20))      \
    FIELD(debito_17, String(20))      \
    FIELD(debito_18, String(20))      \
    FIELD(debito_19, String(20))      \
    FIELD(debito_20, String(20))
// clang-format on

/// A work row of the collection letters: a tenant and up to twenty overdue dates.
VARENSO_ROW(Work2, WOR_2, VARENSO_WORK_2)

namespace WOR_2 {
inline constexpr TableOf<Work2> table{{"WORK_2", "WOR_2", "WORK_2"}, fields};
} // namespace WOR_2

} // namespace varenso
