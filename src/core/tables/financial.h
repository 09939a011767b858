#pragma once

#include "store/schema.h"

namespace varenso {

// clang-format off
#define VARENSO_PLANCONT(FIELD)                                                   \
    FIELD(codigoconta_1, Byte)          /* 1 credit, 2 debit, 9 balance */        \
    FIELD(codigoconta_2, UShort)        /* 0 titles the group */                  \
    FIELD(descricao, String(20))                                                  \
    FIELD(transporte, String(3))        /* "SIM": carried over to later months */ \
    FIELD(classificacao, String(20))                                              \
    FIELD(percentualtaxa, Packed(9, 2))                                           \
    FIELD(ipmf, String(3))              /* "SIM": CPMF applies */
// clang-format on

/// An account of the chart of accounts.
VARENSO_ROW(Conta, PLA, VARENSO_PLANCONT)

namespace PLA {
inline constexpr KeyOf chave_01("CHAVE_01", Key::Primary | Key::Optional, codigoconta_1, codigoconta_2);
inline constexpr KeyOf chave_02("CHAVE_02", Key::Duplicates | Key::Optional, descricao);
inline constexpr KeyOf chave_03("CHAVE_03", Key::Duplicates | Key::Optional, classificacao);
inline constexpr const Key* keys[] = {&chave_01, &chave_02, &chave_03};
inline constexpr TableOf<Conta> table{{"PLANCONT", "PLA", "PLANCONT"}, fields, keys};
} // namespace PLA

// clang-format off
#define VARENSO_FAVORECIDO(FIELD)  \
    FIELD(cod_favorec, ULong)      \
    FIELD(nome_favore, String(40)) \
    FIELD(codigobanc, UShort)      \
    FIELD(codigoagen, UShort)      \
    FIELD(contacorre, String(15))  \
    FIELD(cgccpfcont, String(18))  \
    FIELD(chave_pix, String(255))
// clang-format on

/// A payee.
VARENSO_ROW(Favorecido, FAV, VARENSO_FAVORECIDO)

namespace FAV {
inline constexpr KeyOf chave_01("CHAVE_01", Key::Primary | Key::Optional, cod_favorec);
inline constexpr KeyOf chave_02("CHAVE_02", Key::Duplicates | Key::Optional, nome_favore);
inline constexpr const Key* keys[] = {&chave_01, &chave_02};
inline constexpr TableOf<Favorecido> table{{"FAVORECIDO", "FAV", "FAVORECI"}, fields, keys};
} // namespace FAV

// clang-format off
#define VARENSO_BANCOS(FIELD)      \
    FIELD(codigobanco, ULong)      \
    FIELD(codigoagencia, ULong)    \
    FIELD(numeroconta, String(20)) \
    FIELD(nomebanco, String(20))   \
    FIELD(nomeagencia, String(20)) \
    FIELD(saldoatual, Money)       \
    FIELD(ultimaatualizacao, Day)
// clang-format on

/// A bank account, with the names of its bank and branch.
VARENSO_ROW(Banco, BAN, VARENSO_BANCOS)

namespace BAN {
inline constexpr KeyOf chave_01("CHAVE_01", Key::Primary | Key::Optional, codigobanco, codigoagencia,
                                numeroconta);
inline constexpr KeyOf chave_02("CHAVE_02", Key::Duplicates | Key::Optional, numeroconta);
inline constexpr KeyOf chavebanco("CHAVEBANCO", Key::Duplicates | Key::Optional, codigobanco);
inline constexpr const Key* keys[] = {&chave_01, &chave_02, &chavebanco};
inline constexpr TableOf<Banco> table{{"BANCOS", "BAN", "BANCOS"}, fields, keys};
} // namespace BAN

// clang-format off
#define VARENSO_TABELATX(FIELD)     \
    FIELD(faixa1de, Packed(7, 2))   \
    FIELD(faixa1ate, Packed(7, 2))  \
    FIELD(percentual, Packed(5, 2)) \
    FIELD(faixa2de, Packed(7, 2))   \
    FIELD(faixa2ate, Packed(7, 2))  \
    FIELD(percentuaa, Packed(5, 2)) \
    FIELD(faixa3de, Packed(7, 2))   \
    FIELD(faixa3ate, Packed(7, 2))  \
    FIELD(percentuab, Packed(5, 2)) \
    FIELD(faixa4de, Packed(7, 2))   \
    FIELD(faixa4ate, Packed(7, 2))  \
    FIELD(percentuac, Packed(5, 2))
// clang-format on

/// The four bands of the administration fee. There is a single row.
VARENSO_ROW(TabelaTaxas, TAB, VARENSO_TABELATX)

namespace TAB {
inline constexpr KeyOf chave_01("CHAVE_01", Key::Primary, faixa1de);
inline constexpr const Key* keys[] = {&chave_01};
inline constexpr TableOf<TabelaTaxas> table{{"TABELATX", "TAB", "TABELATX"}, fields, keys};
} // namespace TAB

// clang-format off
#define VARENSO_INDICES(FIELD)    \
    FIELD(datadoindice, Day)      \
    FIELD(tipoindice, String(6))  \
    FIELD(indice, Packed(13, 11)) \
    FIELD(sequencia, Long)
// clang-format on

/// The value of a rent-adjustment index on a date.
VARENSO_ROW(Indice, IND, VARENSO_INDICES)

namespace IND {
inline constexpr auto chave_01 =
    KeyOf("CHAVE_01", Key::Unique | Key::Optional, tipoindice, datadoindice).describedAs("Tipo + Data");
inline constexpr KeyOf chave_02("CHAVE_02", Key::Primary | Key::Optional, sequencia);
inline constexpr const Key* keys[] = {&chave_01, &chave_02};
inline constexpr TableOf<Indice> table{{"INDICES", "IND", "INDICES"}, fields, keys};
} // namespace IND

} // namespace varenso
